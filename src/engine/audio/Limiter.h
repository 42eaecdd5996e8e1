#pragma once
#include <cstddef>
#include <vector>

namespace engine {

// A look-ahead peak limiter with a soft knee, for the final mix. Levels below the knee pass
// untouched; through the knee the gain eases down, and no output sample ever exceeds the
// ceiling. The gain needed by every frame is held over the look-ahead and then averaged over
// the same span, with the audio delayed to match, so the gain is already down when a peak
// arrives and it ramps instead of stepping (no click). It recovers over the release time.
// Channels are limited together so the stereo image stays put.
class Limiter {
  public:
    struct Settings {
        float ceiling = 0.891f;  // -1 dBFS
        float kneeDb = 4.0f;     // the knee spans this much either side of the ceiling
        size_t lookahead = 64;   // frames (1.5 ms at 44.1 kHz); also the added latency
        float releaseSeconds = 0.12f;
    };

    // Allocates the delay lines; Process allocates nothing.
    Limiter(const Settings& settings, int sampleRate, int channels);

    // Limits interleaved frames in place.
    void Process(float* interleaved, size_t frames);
    // The gain of the knee curve for a peak level (linear, positive).
    float CurveGain(float level) const;
    float gain() const { return static_cast<float>(smoothed_); }
    // The deepest gain applied so far.
    float lowestGain() const { return static_cast<float>(lowest_); }
    const Settings& settings() const { return settings_; }

  private:
    Settings settings_;
    int channels_;
    float kneeStart_;              // linear level where the knee begins
    double release_;               // per-frame share of the way back to unity gain
    std::vector<float> delay_;     // lookahead frames of audio
    std::vector<float> required_;  // the curve gain of each of those frames
    std::vector<float> held_;      // the released gains averaged into the output gain
    size_t at_ = 0;
    double released_ = 1.0;
    double heldSum_;
    double smoothed_ = 1.0;
    double lowest_ = 1.0;
};

}  // namespace engine
