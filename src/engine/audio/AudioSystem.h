#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"

namespace engine {

// Device: a real output (or SDL's disk driver, which writes the mix to a file). Dummy: SDL's
// dummy driver (the mixer runs, nothing is heard). Silent: no mixer at all; sources keep time
// and report playing as if heard.
enum class AudioMode : unsigned char { Silent, Dummy, Device };

// The process's sound output, which every AudioSource plays through: an SDL audio device fed
// by our own mixer (AudioMixer: per-voice gain with headroom, the master volume, a soft-knee
// limiter, 16-bit out), so however many sounds meet the output never clips. The callback runs
// on SDL's audio thread and allocates nothing; every change from the game's thread is made
// under SDL's device lock.
//
// Open never fails: when the preferred driver cannot be started or cannot open a device it
// falls back to the fallback driver (SDL's dummy driver), and when that fails too it runs
// silent. Until Open is called it is silent.
//
// Voices: at most `voices` sounds are heard at once. A sound that finds every voice busy takes
// the voice of the once-played sound nearest to its end; looping and paused sounds keep theirs,
// and when every voice holds one the new sound goes unheard. Either way the source that played
// it keeps its clock and reports playing: what is heard never changes what the game sees.
class AudioSystem {
  public:
    struct Options {
        std::string driver;                    // "" : SDL's choice (SDL_AUDIODRIVER when set)
        std::string fallbackDriver = "dummy";  // "" : go silent at once when the driver fails
        int frequency = 44100;
        int channels = 2;
        int bufferFrames = 1024;
        int voices = 24;
        bool openDevice = true;  // false: silent by choice (headless tools)
    };

    static AudioSystem& Instance();
    ~AudioSystem();
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    AudioMode Open(const Options& options);
    AudioMode Open() { return Open(Options{}); }
    void Close();
    AudioMode mode() const { return mode_; }
    // The SDL driver in use ("" when silent).
    const std::string& driver() const { return driver_; }

    // The game's sound setting: scales, or silences, everything without stopping any clock.
    void SetMasterVolume(float volume);
    float masterVolume() const { return masterVolume_; }
    void SetMute(bool mute);
    bool mute() const { return mute_; }

    int voiceLimit() const { return static_cast<int>(slots_.size()); }
    // Voices holding a sound that is still heard (by the engine clock).
    int activeVoices() const;

    // What the mixer has done since the output opened (all zero when silent).
    AudioMixer::Meter mixMeter() const;
    // While held, the audio thread waits before mixing its next buffer. A capture through the
    // disk driver (which writes as fast as it may when SDL_DISKAUDIODELAY is 0) holds it
    // while the game steps and lets go until mixMeter().frames catches up with the game's
    // clock, which keeps the recording in time with a stepped run. Holds nest; Close lets go.
    void HoldMixing(bool hold);

  private:
    friend class AudioSource;
    struct Voice {
        int channel = -1;
        uint32_t serial = 0;
    };
    struct Slot {
        uint32_t serial = 0;
        bool loop = false;
        bool paused = false;
        double end = 0.0;   // engine clock
        AudioClipPtr clip;  // keeps the samples the mixer reads alive
    };
    // Holds SDL's device lock for its lifetime (nothing when silent).
    class DeviceLock {
      public:
        explicit DeviceLock(const AudioSystem& system);
        ~DeviceLock();
        DeviceLock(const DeviceLock&) = delete;
        DeviceLock& operator=(const DeviceLock&) = delete;

      private:
        uint32_t device_;
    };

    AudioSystem();
    bool StartDriver(const std::string& driver);
    bool OpenDevice(const Options& options);
    void StopDriver();
    static void Callback(void* self, uint8_t* stream, int bytes);
    int PickChannel(double now) const;
    bool Owns(Voice voice) const;

    // AudioSource's side. Start answers an empty voice when the sound goes unheard.
    Voice Start(const AudioClipPtr& clip, float pitch, bool loop, float volume, double now, double end);
    void Stop(Voice voice);
    void Pause(Voice voice);
    void Resume(Voice voice, double end);
    void SetVolume(Voice voice, float volume);
    void ApplyMaster();

    AudioMode mode_ = AudioMode::Silent;
    std::string driver_;
    int frequency_ = 0;
    int channels_ = 0;
    bool subsystem_ = false;
    float masterVolume_ = 1.0f;
    bool mute_ = false;
    uint32_t nextSerial_ = 1;
    uint32_t device_ = 0;  // SDL_AudioDeviceID
    int holds_ = 0;
    std::vector<Slot> slots_;
    std::unique_ptr<AudioMixer> mixer_;
};

}  // namespace engine
