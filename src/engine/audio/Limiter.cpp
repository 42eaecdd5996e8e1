#include "engine/audio/Limiter.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

float ToDb(float level) {
    return 20.0f * std::log10(level);
}

float FromDb(float db) {
    return std::pow(10.0f, db / 20.0f);
}

}  // namespace

Limiter::Limiter(const Settings& settings, int sampleRate, int channels)
    : settings_(settings), channels_(std::max(1, channels)) {
    settings_.ceiling = std::clamp(settings_.ceiling, 0.01f, 1.0f);
    settings_.kneeDb = std::clamp(settings_.kneeDb, 0.0f, 24.0f);
    settings_.lookahead = std::clamp<size_t>(settings_.lookahead, 1, 4096);
    settings_.releaseSeconds = std::max(settings_.releaseSeconds, 0.001f);
    kneeStart_ = settings_.ceiling * FromDb(-settings_.kneeDb);
    release_ =
        1.0 - std::exp(-1.0 / (static_cast<double>(settings_.releaseSeconds) * std::max(1, sampleRate)));
    const size_t n = settings_.lookahead;
    delay_.assign(n * static_cast<size_t>(channels_), 0.0f);
    required_.assign(n, 1.0f);
    held_.assign(n, 1.0f);
    heldSum_ = static_cast<double>(n);
}

// A quadratic knee of infinite ratio: in dB, with T the ceiling and W the knee's half width,
// the output level is L - (L - T + W)^2 / 4W from T - W to T + W, and T above. The output level
// rises smoothly with the input and never passes the ceiling.
float Limiter::CurveGain(float level) const {
    if (!(level > kneeStart_)) return 1.0f;
    const float t = ToDb(settings_.ceiling);
    const float w = settings_.kneeDb;
    const float l = ToDb(level);
    if (w <= 0.0f || l >= t + w) return settings_.ceiling / level;
    const float over = l - t + w;
    return std::min(1.0f, FromDb(-over * over / (4.0f * w)));
}

void Limiter::Process(float* interleaved, size_t frames) {
    const size_t n = settings_.lookahead;
    const auto channels = static_cast<size_t>(channels_);
    for (size_t f = 0; f < frames; ++f) {
        float* frame = interleaved + f * channels;
        float level = 0.0f;
        for (size_t c = 0; c < channels; ++c) level = std::max(level, std::abs(frame[c]));
        required_[at_] = CurveGain(level);
        // The lowest gain any frame still in the delay line needs, released towards unity no
        // faster than the release time allows.
        float held = 1.0f;
        for (float g : required_) held = std::min(held, g);
        released_ = std::min(static_cast<double>(held), released_ + (1.0 - released_) * release_);
        heldSum_ += released_ - held_[at_];
        held_[at_] = static_cast<float>(released_);
        smoothed_ = std::min(1.0, heldSum_ / static_cast<double>(n));
        lowest_ = std::min(lowest_, smoothed_);
        // The frame leaving the delay line is the oldest the average covers, and every gain
        // in the average is at most what it needs: it cannot pass the ceiling.
        float* delayed = delay_.data() + at_ * channels;
        const size_t oldest = (at_ + 1) % n;
        const float* out = delay_.data() + oldest * channels;
        for (size_t c = 0; c < channels; ++c) {
            delayed[c] = frame[c];
            frame[c] =
                std::clamp(out[c] * static_cast<float>(smoothed_), -settings_.ceiling, settings_.ceiling);
        }
        at_ = oldest;
        if (at_ == 0) {  // a fresh sum now and then, so rounding never builds up
            heldSum_ = 0.0;
            for (float g : held_) heldSum_ += g;
        }
    }
}

}  // namespace engine
