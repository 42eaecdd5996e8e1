#pragma once
#include <array>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Component.h"

namespace engine {

// Plays clips through the AudioSystem. Whether a sound is playing, and how far it is, follow the
// engine's unscaled clock (Time::realtimeSinceStartup) and the clip's length divided by the
// pitch, never the device: sound goes on while the game is paused (time scale 0), so the
// pause dialog's clicks and the music keep playing and a pool of sources keeps freeing up;
// headless runs step that clock, which keeps them fast and exact.
//
// Volume and mute apply at once; pitch and loop apply from the next Play or PlayOneShot.
// Switching the object off or disabling the source stops it.
class AudioSource : public Component {
  public:
    static constexpr size_t kMaxOneShots = 8;

    AudioSource() = default;
    // Copies take the settings, not the sounds playing.
    AudioSource(const AudioSource& other);
    ~AudioSource() override;

    AudioClipPtr clip() const { return clip_; }
    void SetClip(AudioClipPtr clip) { clip_ = std::move(clip); }
    float volume() const { return volume_; }
    void SetVolume(float volume);  // clamped to 0..1
    float pitch() const { return pitch_; }
    void SetPitch(float pitch);  // 0.1..3; other values are refused with a log line
    bool loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    bool mute() const { return mute_; }
    void SetMute(bool mute);
    // Plays the clip each time the source becomes active and enabled.
    bool playOnAwake = true;

    // Plays the clip from its start (restarting it when it plays); one-shots carry on.
    void Play();
    // Stops everything this source plays, one-shots included.
    void Stop();
    void Pause();
    void UnPause();
    // Plays a clip over whatever plays, at volume × volumeScale and the current pitch. A source
    // plays up to kMaxOneShots at once; beyond that the one nearest its end gives way.
    void PlayOneShot(AudioClipPtr clip, float volumeScale = 1.0f);

    bool isPlaying() const;
    // Whether something plays but none of it is heard (no free voice, or no device).
    bool isVirtual() const;
    // Seconds into the clip started by Play (within the current pass when looping); 0 when
    // it is not playing.
    float time() const;

    void OnEnable() override;
    void OnDisable() override;

  private:
    struct Sound {
        AudioClipPtr clip;
        double start = 0.0;      // engine clock at Play, moved on by pauses
        double pausedAt = -1.0;  // engine clock at Pause, or < 0
        float pitch = 1.0f;
        float volumeScale = 1.0f;
        bool loop = false;
        bool active = false;
        AudioSystem::Voice voice;
        double Played(double now) const;  // seconds of the clip played
        bool Running(double now) const;
        double End() const;
    };
    void Begin(Sound& sound, AudioClipPtr clip, float volumeScale, bool loop);
    void Halt(Sound& sound);
    float HeardVolume(const Sound& sound) const;
    void RefreshVolume();
    bool CanPlay(const char* operation) const;
    static double Now();

    AudioClipPtr clip_;
    float volume_ = 1.0f;
    float pitch_ = 1.0f;
    bool loop_ = false;
    bool mute_ = false;
    bool paused_ = false;
    Sound main_;
    std::array<Sound, kMaxOneShots> shots_;
};

}  // namespace engine
