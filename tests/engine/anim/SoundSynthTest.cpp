#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/SoundSynth.h"
#include "support/Spectrum.h"

using namespace engine;

namespace {

constexpr int kRate = 44100;

double Mean(const std::vector<float>& d) {
    double sum = 0.0;
    for (float v : d) sum += v;
    return sum / static_cast<double>(d.size());
}

// The strongest spectral line of a steady tone that is not one of its harmonics: where a naive
// oscillator's partials above Nyquist fold back down.
float StrongestFoldedDb(Waveform wave, float frequency, float duty = 0.5f) {
    SoundSynth synth(kRate);
    synth.Add(0.0f,
              Tone{.wave = wave, .frequency = frequency, .duration = 1.0f, .volume = 0.5f, .duty = duty});
    AudioClipPtr clip = synth.Build("Tone");
    constexpr size_t kSize = 16384;
    std::vector<float> db = testsupport::SpectrumDb(clip->data().data() + kRate / 4, kSize);
    const double binHz = static_cast<double>(kRate) / kSize;
    float worst = -200.0f;
    for (size_t i = 2; i < db.size(); ++i) {
        double hz = static_cast<double>(i) * binHz;
        double harmonic = std::round(hz / frequency) * frequency;
        if (harmonic > 0.0 && std::abs(hz - harmonic) < 8.0 * binHz) continue;  // its main lobe
        worst = std::max(worst, db[i]);
    }
    return worst;
}

TEST(SoundSynth, OscillatorsFoldNoPartialBackBelowNyquist) {
    struct Case {
        Waveform wave;
        float frequency, duty;
        const char* name;
    };
    const Case cases[] = {
        {Waveform::Saw, 3001.0f, 0.5f, "saw"},           {Waveform::Saw, 440.0f, 0.5f, "low saw"},
        {Waveform::Square, 2503.0f, 0.25f, "pulse"},     {Waveform::Square, 7040.0f, 0.5f, "high square"},
        {Waveform::Triangle, 5003.0f, 0.5f, "triangle"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A naive saw at 3 kHz folds partials back at -20 to -40 dB; what is left here is the
        // table interpolation's residue.
        EXPECT_LT(StrongestFoldedDb(c.wave, c.frequency, c.duty), -80.0f);
    }
}

TEST(SoundSynth, ANarrowPulseKeepsItsSoundButCarriesNoOffset) {
    SoundSynth synth(kRate);
    synth.Add(0.0f, Tone{.wave = Waveform::Square,
                         .frequency = 441.0f,
                         .duration = 0.5f,
                         .volume = 0.5f,
                         .envelope = {0.002f, 0.0f, 1.0f, 0.05f},
                         .duty = 0.25f});
    AudioClipPtr clip = synth.Build("Pulse");
    const std::vector<float>& d = clip->data();
    EXPECT_LT(std::abs(Mean(d)), 1e-4);
    // Centred from its first cycles (100 samples each): where a naive pulse would sit a
    // quarter of its height below zero until the high-pass caught up, ten cycles from 5 ms on
    // average to nothing.
    std::vector<float> start(d.begin() + 220, d.begin() + 1220);
    EXPECT_LT(std::abs(Mean(start)), 0.02);
    // A quarter-duty pulse swings further up than down (three times, but for the ripple).
    float high = *std::max_element(d.begin(), d.end()), low = *std::min_element(d.begin(), d.end());
    EXPECT_GT(high / -low, 2.0f);
}

TEST(SoundSynth, EveryClipAveragesZeroAndOneShotsStillStartAndEndInSilence) {
    // An asymmetric thump (one big half-wave) and a low noise rumble: both leave an offset.
    SoundSynth thump(kRate);
    thump.Add(0.0f, Tone{.frequency = 60.0f,
                         .endFrequency = 30.0f,
                         .duration = 0.12f,
                         .volume = 0.9f,
                         .envelope = {0.002f, 0.1f, 0.0f, 0.01f}});
    thump.Add(0.0f, Tone{.wave = Waveform::Noise, .frequency = 80.0f, .duration = 0.3f, .volume = 0.5f});
    AudioClipPtr clip = thump.Build("Thump");
    EXPECT_LT(std::abs(Mean(clip->data())), 1e-4);
    EXPECT_LT(std::abs(clip->data().front()), 1e-3f);
    EXPECT_LT(std::abs(clip->data().back()), 1e-3f);

    // A loop of a narrow pulse: the offset goes and the seam is no bigger than any other step.
    SoundSynth loop(kRate);
    for (int i = 0; i < 4; ++i)
        loop.Add(0.25f * static_cast<float>(i), Tone{.wave = Waveform::Square,
                                                     .frequency = 110.0f,
                                                     .duration = 0.4f,
                                                     .volume = 0.4f,
                                                     .duty = 0.3f});
    loop.SetLength(1.0f);
    AudioClipPtr bar = loop.Build("Bar");
    const std::vector<float>& d = bar->data();
    EXPECT_LT(std::abs(Mean(d)), 1e-4);
    float biggest = 0.0f;
    for (size_t i = 1; i < d.size(); ++i) biggest = std::max(biggest, std::abs(d[i] - d[i - 1]));
    EXPECT_LE(std::abs(d.front() - d.back()), biggest);
}

}  // namespace
