#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/SoundSynth.h"

namespace Korvane::Dashvale {

// The notes of one sound, written down before anything is rendered. Keeping the score apart
// from the samples lets the cache tell from a cheap hash whether a stored file still matches
// its recipe, without synthesising anything.
class ToneScript {
  public:
    // Every tone gets at least this much fade at both ends: a hard edge is a click.
    static constexpr float kMinAttack = 0.002f;
    static constexpr float kMinRelease = 0.004f;
    // No clip peaks above -3 dBFS: the mixer counts on that headroom.
    static constexpr float kMaxPeak = 0.7079f;

    void Add(float at, engine::Tone tone);
    // Fixes the length; sound ringing past it folds onto the start (seamless loops).
    void SetLength(float seconds) { fixedLength_ = seconds; }
    float fixedLength() const { return fixedLength_; }
    bool empty() const { return events_.empty(); }

    // Sample frames the rendered clip will have at this rate.
    size_t FrameCount(int sampleRate) const;
    // Changes with any note, any of its settings, their order or the fixed length.
    uint64_t Hash() const;
    // The mix, scaled so its highest peak is `level` (at most kMaxPeak); null when nothing sounds.
    engine::AudioClipPtr Render(std::string name, int sampleRate, uint32_t seed, float level) const;

  private:
    struct Event {
        float at;
        engine::Tone tone;
    };
    std::vector<Event> events_;
    float fixedLength_ = 0.0f;
};

}  // namespace Korvane::Dashvale
