/*
 * Collects the tones of one sound as timed events, then answers three questions from that list:
 * how long the clip will be, what key identifies the score, and what it sounds like. Add
 * normalises each tone on entry, so FrameCount, Hash and Render all see the same adjusted values.
 * Only Render runs the synthesiser.
 */
#include "content/sound/ToneScript.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace Korvane::Dashvale {
namespace {

constexpr uint64_t kFnvOffset = 1469598103934665603ull;
constexpr uint64_t kFnvPrime = 1099511628211ull;

void Mix(uint64_t& h, const void* data, size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < size; ++i) {
        h ^= bytes[i];
        h *= kFnvPrime;
    }
}

// Values are mixed one at a time from their raw bytes, so struct padding never reaches the hash.
template <typename T>
void MixValue(uint64_t& h, T value) {
    unsigned char raw[sizeof(T)];
    std::memcpy(raw, &value, sizeof(T));
    Mix(h, raw, sizeof(T));
}

// Mirrors the synthesiser's rounding so the predicted length matches the rendered one.
size_t Frames(float seconds, int sampleRate) {
    return static_cast<size_t>(std::lround(seconds * static_cast<float>(sampleRate)));
}

}  // namespace

void ToneScript::Add(float at, engine::Tone tone) {
    tone.envelope.attack = std::max(tone.envelope.attack, kMinAttack);
    tone.envelope.release = std::max(tone.envelope.release, kMinRelease);
    // A glide to the same pitch is no glide; the linear path skips a pow() per sample.
    if (tone.endFrequency == 0.0f || tone.endFrequency == tone.frequency) {
        // Clearing both fields gives a steady tone one form, so either way of writing it hashes
        // the same.
        tone.endFrequency = 0.0f;
        tone.exponentialSweep = false;
    }
    events_.push_back({at, tone});
}

size_t ToneScript::FrameCount(int sampleRate) const {
    if (fixedLength_ > 0.0f) return Frames(fixedLength_, sampleRate);
    size_t frames = 0;
    // Start and duration are rounded separately, not as a sum: at 10 frames a second, 0.14 s plus
    // 0.14 s gives 1 + 1 = 2 frames, while 0.28 s would round to 3.
    for (const Event& e : events_)
        frames = std::max(frames, Frames(e.at, sampleRate) + Frames(e.tone.duration, sampleRate));
    return frames;
}

// A field newly used in tones must be mixed in here too, or changing it leaves the key as it was.
uint64_t ToneScript::Hash() const {
    uint64_t h = kFnvOffset;
    MixValue(h, fixedLength_);
    for (const Event& e : events_) {
        const engine::Tone& t = e.tone;
        MixValue(h, e.at);
        MixValue(h, static_cast<unsigned char>(t.wave));
        MixValue(h, t.frequency);
        MixValue(h, t.endFrequency);
        MixValue(h, static_cast<unsigned char>(t.exponentialSweep));
        MixValue(h, t.duration);
        MixValue(h, t.volume);
        MixValue(h, t.envelope.attack);
        MixValue(h, t.envelope.decay);
        MixValue(h, t.envelope.sustain);
        MixValue(h, t.envelope.release);
        MixValue(h, t.duty);
        MixValue(h, t.vibratoHz);
        MixValue(h, t.vibratoDepth);
    }
    return h;
}

engine::AudioClipPtr ToneScript::Render(std::string name, int sampleRate, uint32_t seed, float level) const {
    engine::SoundSynth synth(sampleRate, seed);
    for (const Event& e : events_) synth.Add(e.at, e.tone);
    if (fixedLength_ > 0.0f) synth.SetLength(fixedLength_);
    engine::AudioClipPtr raw = synth.Build(name, 1.0f);
    if (!raw) return nullptr;
    std::vector<float> samples = raw->data();
    float peak = 0.0f;
    for (float s : samples) peak = std::max(peak, std::abs(s));
    // Silence ends here, which also keeps the division below from dividing by zero.
    if (peak <= 0.0f) return nullptr;
    // A level of 0.8 is cut to 0.7079; with a raw peak of 0.5 the gain is 1.4158.
    float gain = std::clamp(level, 0.0f, kMaxPeak) / peak;
    for (float& s : samples) s *= gain;
    return engine::AudioClip::FromFloat(std::move(name), sampleRate, 1, std::move(samples));
}

}  // namespace Korvane::Dashvale
