/*
 * Keeps each sound as a record of clip, start time, pitch and loop flag, and works out what is
 * playing from those and the engine clock. Play and PlayOneShot resume a paused source, halt the
 * record they will reuse, and let Begin fill it and ask AudioSystem for a voice. Later volume,
 * pause and stop calls hand that voice back, and AudioSystem ignores one that has since gone to
 * another sound. One paused_ flag covers the main sound and the one-shots together.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

constexpr float kMinPitch = 0.1f;
constexpr float kMaxPitch = 3.0f;

}  // namespace

// While paused, pausedAt stands in for the clock, so the position freezes. A sound started at 10
// with pitch 2 has played 6 clip seconds at 13.
double AudioSource::Sound::Played(double now) const {
    double elapsed = (pausedAt >= 0.0 ? pausedAt : now) - start;
    return std::max(0.0, elapsed) * pitch;
}

// A sound that has run out stays active until it is halted, so active alone does not mean playing.
// A paused sound still counts as running, because its position is frozen short of the length.
bool AudioSource::Sound::Running(double now) const {
    if (!active || !clip) return false;
    double length = clip->length();
    return loop ? length > 0.0 : Played(now) < length;
}

// A 3 second clip started at 10 with pitch 1.5 ends at 12. Once-played sounds need a clip here,
// which callers ensure by asking only about active or running ones.
double AudioSource::Sound::End() const {
    if (loop) return std::numeric_limits<double>::infinity();
    return start + static_cast<double>(clip->length()) / pitch;
}

// Voices are left out on purpose: with a shared voice, destroying the copy would stop the
// original's sound.
AudioSource::AudioSource(const AudioSource& other)
    : Component(other),
      playOnAwake(other.playOnAwake),
      clip_(other.clip_),
      volume_(other.volume_),
      pitch_(other.pitch_),
      loop_(other.loop_),
      mute_(other.mute_) {}

AudioSource::~AudioSource() {
    Halt(main_);
    for (auto& s : shots_) Halt(s);
}

double AudioSource::Now() {
    return Time::realtimeSinceStartup;
}

void AudioSource::SetVolume(float volume) {
    // std::clamp passes NaN through, so it is turned into silence first.
    volume_ = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
    RefreshVolume();
}

void AudioSource::SetPitch(float pitch) {
    // Written as a negated range so that NaN is refused too. Sounds already playing keep the pitch
    // stored in their own record.
    if (!(pitch >= kMinPitch && pitch <= kMaxPitch)) {
        Log::Error("AudioSource on '" + (gameObject() ? gameObject()->name : name) +
                   "': pitch must be in 0.1..3; kept at " + std::to_string(pitch_));
        return;
    }
    pitch_ = pitch;
}

void AudioSource::SetMute(bool mute) {
    mute_ = mute;
    RefreshVolume();
}

float AudioSource::HeardVolume(const Sound& sound) const {
    return mute_ ? 0.0f : volume_ * sound.volumeScale;
}

// Finished sounds and those without a voice may be included; AudioSystem checks ownership before
// touching a channel.
void AudioSource::RefreshVolume() {
    AudioSystem& system = AudioSystem::Instance();
    if (main_.active) system.SetVolume(main_.voice, HeardVolume(main_));
    for (auto& s : shots_)
        if (s.active) system.SetVolume(s.voice, HeardVolume(s));
}

bool AudioSource::CanPlay(const char* operation) const {
    if (isActiveAndEnabled()) return true;
    Log::Warning(std::string("AudioSource.") + operation + " on '" +
                 (gameObject() ? gameObject()->name : name) +
                 "': the source is disabled or its object is inactive");
    return false;
}

// The record must be halted first, or its old voice would be overwritten and could no longer be
// stopped from here.
void AudioSource::Begin(Sound& sound, AudioClipPtr clip, float volumeScale, bool loop) {
    double now = Now();
    sound.clip = std::move(clip);
    sound.start = now;
    sound.pausedAt = -1.0;
    sound.pitch = pitch_;
    sound.volumeScale = volumeScale;
    sound.loop = loop;
    sound.active = true;
    // Comes last because HeardVolume and End read the fields set above. An empty voice is no
    // failure: the record stays active and keeps time unheard.
    sound.voice =
        AudioSystem::Instance().Start(sound.clip, pitch_, loop, HeardVolume(sound), now, sound.End());
}

void AudioSource::Halt(Sound& sound) {
    if (!sound.active) return;
    AudioSystem::Instance().Stop(sound.voice);
    sound = Sound{};
}

void AudioSource::Play() {
    if (!CanPlay("Play")) return;
    if (!clip_) {
        Log::Warning("AudioSource.Play on '" + gameObject()->name + "': no clip");
        return;
    }
    // Without this the new sound would start under a set paused_ flag, and isPlaying would deny
    // it. It also resumes the one-shots that were paused.
    UnPause();
    Halt(main_);
    Begin(main_, clip_, 1.0f, loop_);
}

void AudioSource::PlayOneShot(AudioClipPtr clip, float volumeScale) {
    if (!CanPlay("PlayOneShot")) return;
    if (!clip) {
        Log::Error("AudioSource.PlayOneShot on '" + gameObject()->name + "': no clip");
        return;
    }
    UnPause();
    double now = Now();
    Sound* slot = nullptr;
    // Takes the first slot whose sound is over; only when all are running does the one with the
    // earliest End give way.
    for (auto& s : shots_)
        if (!s.Running(now)) {
            slot = &s;
            break;
        }
    if (!slot)
        slot = &*std::min_element(shots_.begin(), shots_.end(),
                                  [](const Sound& a, const Sound& b) { return a.End() < b.End(); });
    // Even a finished slot can still be active and own a voice, so it is released before reuse.
    Halt(*slot);
    Begin(*slot, std::move(clip), std::isnan(volumeScale) ? 0.0f : std::clamp(volumeScale, 0.0f, 1.0f),
          false);
}

void AudioSource::Stop() {
    Halt(main_);
    for (auto& s : shots_) Halt(s);
    paused_ = false;
}

void AudioSource::Pause() {
    // A second Pause must not overwrite pausedAt, or the time between the two calls would count as
    // played.
    if (paused_) return;
    paused_ = true;
    double now = Now();
    AudioSystem& system = AudioSystem::Instance();
    auto pause = [&](Sound& s) {
        if (!s.active) return;
        s.pausedAt = now;
        system.Pause(s.voice);
    };
    pause(main_);
    for (auto& s : shots_) pause(s);
}

void AudioSource::UnPause() {
    if (!paused_) return;
    paused_ = false;
    double now = Now();
    AudioSystem& system = AudioSystem::Instance();
    auto resume = [&](Sound& s) {
        if (!s.active || s.pausedAt < 0.0) return;
        // Moving the start by the length of the pause keeps the position: started at 10, paused at
        // 12 and resumed at 15, the start becomes 13 and 2 seconds remain played. The end moves
        // with it, so the voice is given the new one.
        s.start += now - s.pausedAt;
        s.pausedAt = -1.0;
        system.Resume(s.voice, s.End());
    };
    resume(main_);
    for (auto& s : shots_) resume(s);
}

bool AudioSource::isPlaying() const {
    if (paused_) return false;
    double now = Now();
    if (main_.Running(now)) return true;
    return std::any_of(shots_.begin(), shots_.end(), [now](const Sound& s) { return s.Running(now); });
}

// One running sound that still owns its voice is enough to make this false.
bool AudioSource::isVirtual() const {
    if (!isPlaying()) return false;
    double now = Now();
    const AudioSystem& system = AudioSystem::Instance();
    if (main_.Running(now) && system.Owns(main_.voice)) return false;
    return std::none_of(shots_.begin(), shots_.end(),
                        [&](const Sound& s) { return s.Running(now) && system.Owns(s.voice); });
}

// Follows the main sound only, and holds its value during a pause. A looping 2.5 second clip that
// has played 6 seconds answers 1.
float AudioSource::time() const {
    double now = Now();
    if (!main_.Running(now)) return 0.0f;
    double played = main_.Played(now);
    return static_cast<float>(main_.loop ? std::fmod(played, static_cast<double>(main_.clip->length()))
                                         : played);
}

void AudioSource::OnEnable() {
    // Testing the clip here spares a source without one the warning Play would log.
    if (playOnAwake && clip_) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

}  // namespace engine
