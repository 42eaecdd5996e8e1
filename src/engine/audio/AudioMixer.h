#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Limiter.h"

namespace engine {

// The final mix: a fixed set of voices summed in floating point, each at its own gain times a
// headroom gain, through the master gain and the limiter, to 16-bit frames. Voices read the
// clip's samples in place and resample for pitch as they go; every buffer is made by the
// constructor, so Mix allocates nothing and may run in the audio callback. It is not
// thread-safe: the owner serialises the calls (AudioSystem holds SDL's device lock).
class AudioMixer {
  public:
    struct Settings {
        int rate = 44100;
        int channels = 2;
        int voices = 24;
        size_t blockFrames = 1024;  // frames mixed in one go; longer calls are split
        // Every voice is scaled by this before summing: a clip at -3 dBFS sits at -9 dBFS in
        // the mix, so two sounds can meet at their peaks before the limiter has work to do.
        float voiceGain = 0.5f;
        Limiter::Settings limiter{};
    };

    // What the mix did since the mixer was made.
    struct Meter {
        uint64_t frames = 0;
        float peakBeforeLimiter = 0.0f;
        float lowestGain = 1.0f;        // the limiter's deepest gain
        uint64_t fullScaleSamples = 0;  // output samples at ±full scale (clipped)
    };

    explicit AudioMixer(const Settings& settings);

    // Starts `clip` on a voice, replacing what it played. `step` is clip frames per output
    // frame (rate ratio times pitch). The clip must outlive the voice's use of it.
    void Play(int voice, const AudioClip& clip, double step, bool loop, float gain);
    void Stop(int voice);
    void SetPaused(int voice, bool paused);
    // Gains change over one block, so a volume change never clicks.
    void SetGain(int voice, float gain);
    void SetMasterGain(float gain);
    // Whether a voice still sounds (false once a one-shot has played out).
    bool Sounding(int voice) const;

    void Mix(int16_t* out, size_t frames);
    const Meter& meter() const { return meter_; }
    const Settings& settings() const { return settings_; }

  private:
    struct Voice {
        const float* data = nullptr;
        size_t frames = 0;
        int channels = 1;
        double position = 0.0;
        double step = 1.0;
        float gain = 0.0f;    // heard now
        float target = 0.0f;  // heading for
        bool loop = false;
        bool paused = false;
        bool active = false;
    };
    void MixVoice(Voice& voice, float* into, size_t frames) const;
    bool Valid(int voice) const;

    Settings settings_;
    std::vector<Voice> voices_;
    std::vector<float> block_;
    Limiter limiter_;
    float master_ = 1.0f;
    float masterTarget_ = 1.0f;
    Meter meter_;
};

}  // namespace engine
