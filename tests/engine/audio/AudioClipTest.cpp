/*
 * Checks how clips are made, saved and loaded, and how the synthesizer turns tones into clips.
 * Synth tests queue tones with Add, may fix the length with SetLength, then call Build and measure
 * the result by counting zero crossings for pitch and taking peaks over a time span for level.
 * Refused input is checked through a log capture that must be alive before the bad calls are made.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/SoundSynth.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

using testsupport::LogCapture;

using namespace engine;

namespace {

// Upward zero crossings of channel 0 between two times: the frequency of a clean tone.
int Crossings(const AudioClip& clip, float from, float to) {
    // Times become frame numbers by truncation. The end is not clamped to the clip, so callers
    // must pass a time within its length.
    auto a = static_cast<size_t>(from * static_cast<float>(clip.frequency()));
    auto b = static_cast<size_t>(to * static_cast<float>(clip.frequency()));
    int n = 0;
    // Starts one past the first frame because each step looks back at the previous one. A sample
    // of exactly 0 counts as the upper side, so a crossing that lands on it is counted once.
    for (size_t i = a + 1; i < b; ++i) {
        size_t ch = static_cast<size_t>(clip.channels());
        if (clip.data()[(i - 1) * ch] < 0.0f && clip.data()[i * ch] >= 0.0f) ++n;
    }
    return n;
}

// Indexes samples without regard to channels, so it suits mono clips. The end is clamped to the
// clip, and an empty span gives 0.
float Peak(const AudioClip& clip, float from, float to) {
    float p = 0.0f;
    for (auto i = static_cast<size_t>(from * static_cast<float>(clip.frequency()));
         i < static_cast<size_t>(to * static_cast<float>(clip.frequency())) && i < clip.samples(); ++i)
        p = std::max(p, std::abs(clip.data()[i]));
    return p;
}

TEST(AudioClip, WavRoundTripKeepsFormatAndSamples) {
    std::vector<int16_t> pcm;
    for (int i = 0; i < 1000; ++i) {
        // The left channel rises from -15000 to 14970 while the right falls from 0 to -6993, so
        // swapped or merged channels would show.
        pcm.push_back(static_cast<int16_t>(i * 30 - 15000));
        pcm.push_back(static_cast<int16_t>(-i * 7));
    }
    // The size passed is the count of values over both channels, 2000, which makes 1000 frames.
    AudioClipPtr stereo = AudioClip::FromPcm16("Stereo", 48000, 2, pcm.data(), pcm.size());
    ASSERT_TRUE(stereo);
    EXPECT_EQ(stereo->samples(), 1000u);
    EXPECT_FLOAT_EQ(stereo->length(), 1000.0f / 48000.0f);

    const testsupport::TempDir dir;
    std::string path = dir.File("EatCoin.wav");
    ASSERT_TRUE(stereo->SaveWav(path));
    EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
    AudioClipPtr loaded = AudioClip::LoadWav(path);
    ASSERT_TRUE(loaded);
    // The loaded clip is named after the file without folder or extension, not after the clip that
    // was saved.
    EXPECT_EQ(loaded->name, "EatCoin");
    EXPECT_EQ(loaded->frequency(), 48000);
    EXPECT_EQ(loaded->channels(), 2);
    ASSERT_EQ(loaded->data().size(), stereo->data().size());
    for (size_t i = 0; i < pcm.size(); ++i)
        ASSERT_NEAR(loaded->data()[i], stereo->data()[i], 1.0f / 16384.0f) << i;
}

TEST(AudioClip, UnusableInputGivesNoClipAndALogLine) {
    LogCapture log;
    const int16_t four[4] = {1, 2, 3, 4};
    EXPECT_FALSE(AudioClip::FromPcm16("r", 0, 1, four, 4));
    EXPECT_FALSE(AudioClip::FromPcm16("c0", 44100, 0, four, 4));
    EXPECT_FALSE(AudioClip::FromPcm16("c9", 44100, 9, four, 4));
    // Four values do not divide into whole frames of three channels.
    EXPECT_FALSE(AudioClip::FromPcm16("odd", 44100, 3, four, 4));
    EXPECT_FALSE(AudioClip::FromPcm16("null", 44100, 1, nullptr, 4));
    // The RIFF and WAVE marks are valid but no format or data chunk follows, so the loader has to
    // look past the header to refuse it.
    const char junk[] = "RIFF\x10\0\0\0WAVEjunkjunkjunk";
    EXPECT_FALSE(AudioClip::FromWavMemory("junk", junk, sizeof(junk)));
    const testsupport::TempDir dir;
    EXPECT_FALSE(AudioClip::LoadWav(dir.File("missing.wav")));
    // The clip itself is valid here; it is the save that fails, because the folder does not exist.
    EXPECT_FALSE(AudioClip::FromFloat("ok", 8000, 1, {0.5f})->SaveWav("/nonexistent-dir/x.wav"));
    // Five bad PCM calls, one bad memory image, one missing file and one failed save make eight,
    // so no failure may log twice or stay quiet.
    EXPECT_EQ(log.lines.size(), 8u);
    for (auto& line : log.lines) EXPECT_EQ(line.level, LogLevel::Error) << line.text;

    // Out-of-range samples are clamped rather than refused, and NaN becomes silence.
    AudioClipPtr clamped = AudioClip::FromFloat("loud", 8000, 1, {2.0f, -3.0f, NAN});
    ASSERT_TRUE(clamped);
    EXPECT_EQ(clamped->data(), (std::vector<float>{1.0f, -1.0f, 0.0f}));
}

TEST(SoundSynth, TonesSweepsAndEnvelopesComeOutAsAsked) {
    SoundSynth synth(44100);
    synth.Add(0.0f, Tone{.frequency = 440.0f, .duration = 1.0f, .volume = 0.5f});
    AudioClipPtr tone = synth.Build("A4");
    EXPECT_NEAR(Crossings(*tone, 0.0f, 1.0f), 440, 2);
    // The span skips attack and release, leaving volume 0.5 times the default sustain of 0.7,
    // which is 0.35.
    EXPECT_NEAR(Peak(*tone, 0.2f, 0.8f), 0.5f * 0.7f, 0.01f) << "held at the sustain level";
    EXPECT_LT(Peak(*tone, 0.9999f, 1.0f), 0.01f) << "released to silence";

    // Drops the first tone; otherwise it would be mixed into the sweep.
    synth.Clear();
    synth.Add(0.0f,
              Tone{.wave = Waveform::Square, .frequency = 200.0f, .endFrequency = 800.0f, .duration = 1.0f});
    AudioClipPtr sweep = synth.Build("Swipe");
    EXPECT_NEAR(Crossings(*sweep, 0.0f, 0.1f), 21, 2);  // 200 Hz rising by 2 octaves per second
    // At 200 * 4^t Hz the last tenth of a second runs from about 696 to 800 Hz, which gives close
    // to 75 cycles.
    EXPECT_NEAR(Crossings(*sweep, 0.9f, 1.0f), 75, 2);
    EXPECT_NEAR(SoundSynth::NoteFrequency(69), 440.0f, 1e-3f);
    // Twelve note numbers up is one octave, so the frequency doubles.
    EXPECT_NEAR(SoundSynth::NoteFrequency(81), 880.0f, 1e-3f);
}

TEST(SoundSynth, NoiseIsRepeatableFromItsSeed) {
    auto burst = [](uint32_t seed) {
        SoundSynth synth(22050, seed);
        synth.Add(0.0f,
                  Tone{.wave = Waveform::Noise, .frequency = 2000.0f, .duration = 0.2f, .volume = 0.8f});
        return synth.Build("Crash");
    };
    AudioClipPtr a = burst(7), b = burst(7), c = burst(8);
    EXPECT_EQ(a->data(), b->data());
    EXPECT_NE(a->data(), c->data());
    // The noise must also be clearly audible, not merely repeatable.
    EXPECT_GT(Peak(*a, 0.02f, 0.15f), 0.2f);
}

TEST(SoundSynth, FixedLengthFoldsTheTailOntoTheStartForSeamlessLoops) {
    SoundSynth synth(8000);
    // A note that rings 0.25 s past the end of a 1 s loop.
    synth.Add(0.75f, Tone{.frequency = 500.0f,
                          .duration = 0.5f,
                          .volume = 0.5f,
                          .envelope = {.attack = 0.0f, .decay = 0.0f, .sustain = 1.0f, .release = 0.0f}});
    // The note runs from 0.75 s to 1.25 s, so its last 0.25 s lands on the first quarter of the
    // loop. That leaves 0.25 s to 0.75 s empty, and the quiet check looks inside that gap.
    synth.SetLength(1.0f);
    AudioClipPtr loop = synth.Build("MusicMenu");
    EXPECT_EQ(loop->samples(), 8000u);
    EXPECT_NEAR(Peak(*loop, 0.0f, 0.2f), 0.5f, 0.01f);
    EXPECT_LT(Peak(*loop, 0.3f, 0.7f), 1e-4f) << "silent but for the DC blocker settling";

    SoundSynth loud(8000);
    // Four identical tones add in phase to far above 1, so Build has to scale the whole clip until
    // its peak is 0.9.
    for (int i = 0; i < 4; ++i) loud.Add(0.0f, Tone{.frequency = 100.0f, .duration = 0.5f, .volume = 1.0f});
    EXPECT_NEAR(Peak(*loud.Build("Chord"), 0.0f, 0.5f), 0.9f, 1e-4f)
        << "scaled down to the peak, not clipped";
}

TEST(SoundSynth, BadTonesAreRefusedWithALogLine) {
    // One value is wrong in each tone: no duration, volume above 1, a frequency above half the
    // 44100 sample rate, a zero duty and a sustain above 1.
    const Tone bad[] = {
        Tone{.duration = 0.0f},
        Tone{.volume = 1.5f},
        Tone{.frequency = 30000.0f},
        Tone{.duty = 0.0f},
        Tone{.envelope = {.sustain = 2.0f}},
    };
    SoundSynth synth(44100);
    LogCapture log;
    for (const Tone& t : bad) synth.Add(0.0f, t);
    // The default tone is acceptable, so it is the negative start time that is refused, as the
    // sixth line.
    synth.Add(-1.0f, Tone{});
    EXPECT_EQ(log.lines.size(), 6u);
    // A length of zero shows that none of the refused tones was queued.
    EXPECT_FLOAT_EQ(synth.length(), 0.0f);
}

}  // namespace
