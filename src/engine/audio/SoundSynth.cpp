#include "engine/audio/SoundSynth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/audio/Wavetables.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr float kMaxSeconds = 600.0f;
constexpr double kTwoPi = 2.0 * std::numbers::pi;

bool Finite(float v) {
    return std::isfinite(v);
}

// The DC blocker's corner: below the lowest note of any recipe, and far below what a phone plays.
constexpr double kDcCorner = 20.0;
// One-shots end on a fade this long, so the blocker's settling never ends a clip on a step.
constexpr double kEndFade = 0.003;

// One pass of the one-pole high-pass y[n] = x[n] - x[n-1] + r y[n-1] from the given state.
void HighPass(std::vector<float>& data, double r, double lastIn, double lastOut) {
    for (float& sample : data) {
        double in = sample;
        lastOut = in - lastIn + r * lastOut;
        lastIn = in;
        sample = static_cast<float>(lastOut);
    }
}

// Removes the offset of a clip. A loop is filtered as the endless repetition it is played as:
// from the filter state that the loop itself leaves at its end, so the seam stays as smooth as
// the rest and the mean over one pass is zero. A one-shot is filtered from silence, ends on a
// short fade, and what offset remains is taken out under a raised-cosine window, which is zero
// at both ends and so moves neither edge.
void BlockDc(std::vector<float>& data, int rate, bool loop) {
    const size_t n = data.size();
    if (n < 2) return;
    const double r = std::exp(-kTwoPi * kDcCorner / static_cast<double>(rate));
    if (loop) {
        std::vector<float> probe = data;
        HighPass(probe, r, data.back(), 0.0);
        double start = static_cast<double>(probe.back()) / (1.0 - std::pow(r, static_cast<double>(n)));
        HighPass(data, r, data.back(), start);
    } else {
        HighPass(data, r, 0.0, 0.0);
        auto fade = std::min(n, static_cast<size_t>(kEndFade * rate) + 1);
        for (size_t i = 0; i < fade; ++i) data[n - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
    }
    double mean = 0.0;
    for (float v : data) mean += v;
    mean /= static_cast<double>(n);
    if (loop) {
        for (float& v : data) v = static_cast<float>(v - mean);
        return;
    }
    double windowSum = 0.0;
    auto window = [n](size_t i) {
        return 1.0 - std::cos(kTwoPi * static_cast<double>(i) / static_cast<double>(n - 1));
    };
    for (size_t i = 0; i < n; ++i) windowSum += window(i);
    const double scale = mean * static_cast<double>(n) / windowSum;
    for (size_t i = 0; i < n; ++i) data[i] = static_cast<float>(data[i] - scale * window(i));
}

}  // namespace

// A rate out of range is logged and clamped, leaving the object usable. Seed 0 becomes 1 because
// xorshift can never leave a zero state.
SoundSynth::SoundSynth(int sampleRate, uint32_t seed)
    : rate_(std::clamp(sampleRate, AudioClip::kMinRate, AudioClip::kMaxRate)), noise_(seed ? seed : 1u) {
    if (rate_ != sampleRate)
        Log::Error("SoundSynth: sample rate " + std::to_string(sampleRate) + " out of range");
}

// Note 69 is 440 Hz and each 12 notes double it, so 81 gives 880 and 57 gives 220.
float SoundSynth::NoteFrequency(int midiNote) {
    return 440.0f * std::pow(2.0f, static_cast<float>(midiNote - 69) / 12.0f);
}

float SoundSynth::length() const {
    return fixedLength_ > 0.0f ? fixedLength_ : static_cast<float>(mix_.size()) / static_cast<float>(rate_);
}

// The noise state is not rewound, so noise added after a Clear differs from the first time.
void SoundSynth::Clear() {
    mix_.clear();
    fixedLength_ = 0.0f;
}

SoundSynth& SoundSynth::SetLength(float seconds) {
    // The negated comparison catches NaN as well. A refused length leaves the earlier one in
    // force.
    if (!(seconds > 0.0f) || seconds > kMaxSeconds) {
        Log::Error("SoundSynth: length must be in (0, 600] seconds");
        return *this;
    }
    fixedLength_ = seconds;
    return *this;
}

// Range comparisons already fail for NaN. Attack, decay and release have no upper bound, so the
// test on their sum is what stops infinite ones.
bool SoundSynth::Check(float at, const Tone& t) const {
    float nyquist = static_cast<float>(rate_) / 2.0f;
    const Envelope& e = t.envelope;
    bool ok = Finite(at) && at >= 0.0f && at <= kMaxSeconds && Finite(t.duration) && t.duration > 0.0f &&
              t.duration <= kMaxSeconds && t.volume >= 0.0f && t.volume <= 1.0f && t.frequency >= 0.0f &&
              t.frequency <= nyquist && t.endFrequency >= 0.0f && t.endFrequency <= nyquist &&
              t.duty > 0.0f && t.duty < 1.0f && t.vibratoHz >= 0.0f && t.vibratoHz <= nyquist &&
              t.vibratoDepth >= 0.0f && t.vibratoDepth <= 1.0f && e.attack >= 0.0f && e.decay >= 0.0f &&
              e.release >= 0.0f && e.sustain >= 0.0f && e.sustain <= 1.0f &&
              Finite(e.attack + e.decay + e.release);
    if (!ok) Log::Error("SoundSynth: tone at " + std::to_string(at) + " s refused: a value is out of range");
    return ok;
}

float SoundSynth::EnvelopeAt(const Envelope& e, float t, float duration) {
    float a = e.attack, d = e.decay, r = e.release;
    float total = a + d + r;
    if (total > duration && total > 0.0f) {
        float s = duration / total;
        a *= s;
        d *= s;
        r *= s;
    }
    // This and the next division cannot meet zero, since a stage of no length never passes its own
    // test.
    if (t < a) return t / a;
    if (t < a + d) return 1.0f - (1.0f - e.sustain) * (t - a) / d;
    if (t < duration - r) return e.sustain;
    // Falls from the sustain level to 0 at the end: with sustain 0.5, release 0.2 and duration 1,
    // time 0.9 gives 0.25.
    return r > 0.0f ? e.sustain * std::max(0.0f, duration - t) / r : 0.0f;
}

float SoundSynth::NextNoise() {
    // xorshift32: fast, and ours alone.
    noise_ ^= noise_ << 13;
    noise_ ^= noise_ >> 17;
    noise_ ^= noise_ << 5;
    // Dividing the 32-bit state by 2^31 gives 0..2, which is then shifted to -1..1.
    return static_cast<float>(noise_) / 2147483648.0f - 1.0f;
}

float SoundSynth::Oscillator(Waveform wave, double phase, double cycles, float duty) {
    const Wavetables& tables = Wavetables::Shared();
    switch (wave) {
        case Waveform::Sine:
            return static_cast<float>(std::sin(kTwoPi * phase));
        case Waveform::Square: {
            // The difference of two saws a duty apart: a pulse high for `duty` of the cycle,
            // band-limited like the saws and centred on zero whatever the duty (a naive pulse
            // carries an offset of 2 duty - 1).
            double lagged = phase - static_cast<double>(duty);
            return tables.Sample(Wavetables::Shape::Saw, lagged + 1.0, cycles) -
                   tables.Sample(Wavetables::Shape::Saw, phase, cycles);
        }
        case Waveform::Triangle:
            return tables.Sample(Wavetables::Shape::Triangle, phase, cycles);
        case Waveform::Saw:
            return tables.Sample(Wavetables::Shape::Saw, phase, cycles);
        case Waveform::Noise:
            return NextNoise();
    }
    return 0.0f;
}

SoundSynth& SoundSynth::Add(float at, const Tone& tone) {
    if (!Check(at, tone)) return *this;
    auto start = static_cast<size_t>(std::lround(at * static_cast<float>(rate_)));
    auto count = static_cast<size_t>(std::lround(tone.duration * static_cast<float>(rate_)));
    if (mix_.size() < start + count) mix_.resize(start + count, 0.0f);
    float f0 = tone.frequency;
    float f1 = tone.endFrequency > 0.0f ? tone.endFrequency : f0;
    bool exponential = tone.exponentialSweep && f0 > 0.0f && f1 > 0.0f;
    double phase = 0.0;
    float filtered = 0.0f;
    auto rate = static_cast<float>(rate_);
    for (size_t i = 0; i < count; ++i) {
        float t = static_cast<float>(i) / rate;
        float u = t / tone.duration;
        float f = exponential ? f0 * std::pow(f1 / f0, u) : f0 + (f1 - f0) * u;
        if (tone.vibratoDepth > 0.0f)
            f *= 1.0f + tone.vibratoDepth * static_cast<float>(std::sin(kTwoPi * tone.vibratoHz * t));
        float v;
        if (tone.wave == Waveform::Noise) {
            float raw = NextNoise();
            if (f > 0.0f) {
                // One-pole low-pass, its loss of loudness made up so a dull noise is as loud.
                float k = 1.0f - std::exp(-static_cast<float>(kTwoPi) * f / rate);
                filtered += k * (raw - filtered);
                v = filtered * std::min(6.0f, std::sqrt((2.0f - k) / k));
            } else {
                v = raw;
            }
        } else {
            double cycles = static_cast<double>(f) / rate;
            v = Oscillator(tone.wave, phase, cycles, tone.duty);
            phase += cycles;
            phase -= std::floor(phase);
        }
        mix_[start + i] += v * tone.volume * EnvelopeAt(tone.envelope, t, tone.duration);
    }
    return *this;
}

AudioClipPtr SoundSynth::Build(std::string name, float peak) const {
    std::vector<float> out = mix_;
    if (fixedLength_ > 0.0f) {
        auto n = static_cast<size_t>(std::lround(fixedLength_ * static_cast<float>(rate_)));
        if (out.size() < n) out.resize(n, 0.0f);
        for (size_t i = n; i < out.size(); ++i) out[i % n] += out[i];
        out.resize(n);
    }
    BlockDc(out, rate_, fixedLength_ > 0.0f);
    float highest = 0.0f;
    for (float s : out) highest = std::max(highest, std::abs(s));
    peak = std::clamp(peak, 0.0f, 1.0f);
    if (highest > peak && highest > 0.0f)
        for (float& s : out) s *= peak / highest;
    return AudioClip::FromFloat(std::move(name), rate_, 1, std::move(out));
}

}  // namespace engine
