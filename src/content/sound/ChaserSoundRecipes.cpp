#include "content/sound/ChaserSoundRecipes.h"

#include <algorithm>
#include <array>
#include <vector>

namespace Korvane::Dashvale {
namespace {

using engine::Tone;
using engine::Waveform;

struct Blast {
    float at, duration, pitch, endPitch, volume;
};

// A pea whistle: a high pure tone warbled by the pea rattling in it, over the breath.
void Whistle(ToneScript& s, const Blast& b, engine::Envelope envelope = {0.015f, 0.05f, 0.85f, 0.04f}) {
    s.Add(b.at, {.wave = Waveform::Sine,
                 .frequency = b.pitch,
                 .endFrequency = b.endPitch,
                 .duration = b.duration,
                 .volume = b.volume,
                 .envelope = envelope,
                 .vibratoHz = 32.0f,
                 .vibratoDepth = 0.025f});
    s.Add(b.at, {.wave = Waveform::Sine,
                 .frequency = 2.0f * b.pitch,
                 .endFrequency = 2.0f * b.endPitch,
                 .duration = b.duration,
                 .volume = b.volume * 0.12f,
                 .envelope = envelope,
                 .vibratoHz = 32.0f,
                 .vibratoDepth = 0.025f});
    s.Add(b.at, {.wave = Waveform::Noise,
                 .frequency = 3500,
                 .duration = b.duration,
                 .volume = b.volume * 0.15f,
                 .envelope = envelope});
}

struct Formant {
    float frequency, width, gain;
};

// A vowel made of the voice's harmonics, each as loud as the mouth's resonances (formants) let
// it be. Every harmonic glides by the same ratio, so they stay locked into one voice.
void Shout(ToneScript& s, float at, float duration, float pitch, float endPitch,
           const std::array<Formant, 3>& vowel, float volume) {
    s.Add(at, {.wave = Waveform::Noise,
               .frequency = 2500,
               .duration = 0.07f,
               .volume = 0.25f * volume,
               .envelope = {0.005f, 0.03f, 0.4f, 0.02f}});
    constexpr float kTop = 4500.0f;
    float middle = 0.5f * (pitch + endPitch);
    std::vector<float> gains;
    for (int h = 1; static_cast<float>(h) * std::max(pitch, endPitch) < kTop; ++h) {
        float f = static_cast<float>(h) * middle;
        float gain = 0.0f;
        for (const Formant& formant : vowel) {
            float d = (f - formant.frequency) / formant.width;
            gain += formant.gain / (1.0f + d * d);
        }
        gains.push_back(gain);
    }
    float total = 0.0f;
    for (float g : gains) total += g;
    if (total <= 0.0f) return;
    float voiceAt = at + 0.04f;
    for (size_t i = 0; i < gains.size(); ++i) {
        float v = volume * gains[i] / total;
        if (v < 0.002f) continue;
        auto h = static_cast<float>(i + 1);
        s.Add(voiceAt, {.wave = Waveform::Sine,
                        .frequency = h * pitch,
                        .endFrequency = h * endPitch,
                        .duration = duration,
                        .volume = v,
                        .envelope = {0.03f, 0.08f, 0.75f, 0.1f},
                        .vibratoHz = 6.0f,
                        .vibratoDepth = 0.015f});
    }
}

constexpr std::array<Formant, 3> kVowelEh{{{550, 90, 1.0f}, {1850, 140, 0.6f}, {2500, 200, 0.3f}}};

void PoStart(ToneScript& s) {
    Whistle(s, {0.0f, 0.16f, 2800, 2800, 0.5f});
    Whistle(s, {0.24f, 0.55f, 2800, 2860, 0.5f});
}

void PoNear(ToneScript& s) {
    Shout(s, 0.0f, 0.3f, 235, 300, kVowelEh, 0.8f);
    Whistle(s, {0.4f, 0.2f, 2900, 2900, 0.35f});
}

void PoFar(ToneScript& s) {
    // Falling and fading, as if the sound were left behind.
    Whistle(s, {0.0f, 0.55f, 2900, 2000, 0.45f}, {0.01f, 0.35f, 0.35f, 0.15f});
    Whistle(s, {0.62f, 0.3f, 2500, 1900, 0.2f}, {0.01f, 0.2f, 0.3f, 0.08f});
}

// Whistles sit lower than other effects: their pitch is where the ear is most sensitive.
constexpr std::array kRecipes{
    SoundRecipe{"audioPoStart", "audioPoStart", SoundKind::Effect, 0.39f, PoStart},
    SoundRecipe{"audioPoNear", "audioPoNear", SoundKind::Effect, 0.54f, PoNear},
    SoundRecipe{"audioPoFar", "audioPoFar", SoundKind::Effect, 0.35f, PoFar},
};

}  // namespace

std::span<const SoundRecipe> ChaserSoundRecipes::List() {
    return kRecipes;
}

}  // namespace Korvane::Dashvale
