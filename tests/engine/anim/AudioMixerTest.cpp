/*
 * Checks that loud sound stays below full scale at three levels: the limiter alone, the mixer that
 * sums voices into 16-bit samples, and the whole audio system writing to a file. The signals are
 * sines, so an unlimited peak is simply clip level times gain times voice gain. The first tests
 * drive their objects directly, while the capture test uses the shared audio system and has to set
 * the environment, open, hold mixing, start the sounds, let mixing run in short steps and close
 * before it reads the file.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "AllocCounter.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/Limiter.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "support/TempDir.h"

using namespace engine;

namespace {

constexpr int kRate = 44100;

AudioClipPtr Sine(float frequency, float seconds, float level) {
    std::vector<float> d(static_cast<size_t>(seconds * kRate));
    for (size_t i = 0; i < d.size(); ++i)
        d[i] = level * static_cast<float>(std::sin(2.0 * M_PI * frequency * static_cast<double>(i) / kRate));
    return AudioClip::FromFloat("Sine", kRate, 1, std::move(d));
}

// Each sample is widened to int before the absolute value is taken, and an empty buffer gives 0.
int16_t Peak(const std::vector<int16_t>& pcm) {
    int peak = 0;
    for (int16_t s : pcm) peak = std::max(peak, std::abs(static_cast<int>(s)));
    return static_cast<int16_t>(peak);
}

TEST(Limiter, TheKneeEasesInAndTheOutputNeverPassesTheCeiling) {
    Limiter limiter({}, kRate, 1);
    const float ceiling = limiter.settings().ceiling;
    float lastOut = 0.0f;
    // A step of 0.25 dB is exact in binary, so the sweep lands on 24 dB itself, a level of about
    // 15.8, without rounding drift.
    for (float db = -30.0f; db <= 24.0f; db += 0.25f) {
        float level = std::pow(10.0f, db / 20.0f);
        float out = level * limiter.CurveGain(level);
        SCOPED_TRACE(db);
        EXPECT_LE(out, ceiling * 1.0001f);
        EXPECT_GE(out, lastOut - 1e-6f) << "a louder input never comes out quieter";
        if (db < -6.0f) {
            EXPECT_FLOAT_EQ(limiter.CurveGain(level), 1.0f) << "below the knee nothing changes";
        }
        lastOut = out;
    }
}

TEST(Limiter, APeakIsCaughtAheadWithoutAStepAndQuietSoundPassesUntouched) {
    Limiter limiter({}, kRate, 2);
    // Output frame f carries input frame f - delay, so every comparison with the input below
    // shifts by this amount.
    const size_t delay = limiter.settings().lookahead - 1;
    // Quiet, then a burst twelve times too loud, then quiet again.
    std::vector<float> in(kRate * 2 * 2);
    for (size_t f = 0; f < in.size() / 2; ++f) {
        // The burst covers frames 22050 to 26459, from 0.5 s to 0.6 s of the two seconds.
        bool loud = f >= kRate / 2 && f < kRate / 2 + kRate / 10;
        float v = (loud ? 8.0f : 0.2f) *
                  static_cast<float>(std::sin(2.0 * M_PI * 200.0 * static_cast<double>(f) / kRate));
        in[2 * f] = v;
        // The right channel mirrors the left, so a limiter that judged level by the sum of both
        // channels would see silence here.
        in[2 * f + 1] = -v;
    }
    // Process works in place, so the input is kept apart for the comparisons.
    std::vector<float> out = in;
    limiter.Process(out.data(), out.size() / 2);
    float peak = 0.0f;
    for (float v : out) peak = std::max(peak, std::abs(v));
    EXPECT_LE(peak, limiter.settings().ceiling);
    EXPECT_GT(peak, 0.8f * limiter.settings().ceiling) << "the burst is held at the ceiling, not crushed";
    // Starts at delay because earlier output has no input frame to match, and stops at 0.25 s,
    // well before the burst can lower the gain.
    for (size_t f = delay; f < kRate / 4; ++f) ASSERT_FLOAT_EQ(out[2 * f], in[2 * (f - delay)]) << f;
    // Back to unity well after the burst (the release is 0.12 s).
    for (size_t f = kRate * 3 / 2 + delay; f < kRate * 3 / 2 + kRate / 10; ++f)
        ASSERT_NEAR(out[2 * f], in[2 * (f - delay)], 1e-3f) << f;
    // A peak of 8.0 under a ceiling of at most 1 needs a gain of 1/8 = 0.125 or less.
    EXPECT_LT(limiter.lowestGain(), 0.15f);
}

TEST(AudioMixer, TwentyFourLoudVoicesAtOnceNeverClipAndOneVoiceKeepsItsHeadroom) {
    AudioMixer::Settings settings;
    AudioMixer mixer(settings);
    AudioClipPtr loud = Sine(440.0f, 0.5f, 1.0f);
    // The voices play the same clip from the same point, so their peaks coincide and add up in
    // full, the worst case for the limiter.
    for (int v = 0; v < settings.voices; ++v) mixer.Play(v, *loud, 1.0, false, 1.0f);
    std::vector<int16_t> pcm(kRate * 2);
    mixer.Mix(pcm.data(), pcm.size() / 2);
    EXPECT_EQ(mixer.meter().fullScaleSamples, 0u);
    EXPECT_GT(mixer.meter().peakBeforeLimiter, 10.0f);
    EXPECT_LE(Peak(pcm), static_cast<int>(std::lround(settings.limiter.ceiling * 32767.0f)));

    AudioMixer single(settings);
    AudioClipPtr clip = Sine(440.0f, 0.5f, 0.7f);  // -3 dBFS
    single.Play(0, *clip, 1.0, false, 1.0f);
    single.Mix(pcm.data(), pcm.size() / 2);
    // A single voice reaches the output scaled by voiceGain alone, which would fail if the limiter
    // or another stage changed the level.
    EXPECT_NEAR(Peak(pcm) / 32767.0f, 0.7f * settings.voiceGain, 0.005f);
    EXPECT_FLOAT_EQ(single.meter().lowestGain, 1.0f) << "one sound alone never touches the limiter";
    EXPECT_FALSE(single.Sounding(0)) << "a one-shot ends when played out";
}

TEST(AudioMixer, PitchLoopsPauseAndGainAndMixingAllocatesNothing) {
    AudioMixer::Settings settings;
    settings.channels = 1;
    AudioMixer mixer(settings);
    AudioClipPtr clip = Sine(441.0f, 0.1f, 0.7f);
    // Holds 4410 mono frames, 0.1 s, as long as one pass of the clip at normal pitch.
    std::vector<int16_t> pcm(kRate / 10);
    mixer.Play(0, *clip, 2.0, false, 1.0f);  // an octave up: done in half the time
    mixer.Play(1, *clip, 1.0, true, 0.5f);
    mixer.SetPaused(1, true);
    // Clips, buffer and voices are set up by now; from here to the second reading nothing may
    // allocate, the calls to SetPaused and Sounding included.
    long before = alloc_counter::Count();
    // At pitch 2 the 4410 samples last 2205 output frames. This call stops at 2105, 100 short of
    // the end, and the next 200 frames carry the voice past it.
    mixer.Mix(pcm.data(), kRate / 20 - 100);
    EXPECT_TRUE(mixer.Sounding(0));
    mixer.Mix(pcm.data(), 200);
    EXPECT_FALSE(mixer.Sounding(0));
    mixer.SetPaused(1, false);
    for (int i = 0; i < 30; ++i) mixer.Mix(pcm.data(), pcm.size());  // three seconds of a loop
    EXPECT_EQ(alloc_counter::Count() - before, 0);
    EXPECT_TRUE(mixer.Sounding(1));
    // The buffer holds just the last 0.1 s, where the looping voice plays alone at half gain.
    EXPECT_NEAR(Peak(pcm) / 32767.0f, 0.7f * 0.5f * settings.voiceGain, 0.005f);
    mixer.SetGain(1, 0.0f);
    // Only the second buffer after the gain change has to be silent, so the first may still hold a
    // fade down.
    mixer.Mix(pcm.data(), pcm.size());
    mixer.Mix(pcm.data(), pcm.size());
    EXPECT_EQ(Peak(pcm), 0);
}

// The whole output path through SDL's disk driver: eight loud sounds started in one frame are
// written to the file without a clipped sample.
TEST(AudioSystemCapture, TheDiskDriverRecordsABusyMixWithoutClipping) {
    testsupport::TempDir dir;
    const std::string file = dir.File("mix.raw");
    // SDL reads these variables when the disk device opens, so they must be set before Open. A
    // delay of 0 lets the driver write without waiting for real time.
    setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    setenv("SDL_DISKAUDIODELAY", "0", 1);
    AudioSystem& audio = AudioSystem::Instance();
    AudioSystem::Options options;
    options.driver = "disk";
    options.fallbackDriver = "";
    ASSERT_EQ(audio.Open(options), AudioMode::Device);
    World world;
    // With mixing held, the device cannot start on the first sounds before the last one is added,
    // so all eight peaks meet.
    audio.HoldMixing(true);
    std::vector<AudioSource*> sources;
    for (int i = 0; i < 8; ++i) sources.push_back(GameObject::Create("Speaker")->AddComponent<AudioSource>());
    AudioClipPtr loud = Sine(330.0f, 0.4f, 0.7f);
    for (AudioSource* s : sources) s->PlayOneShot(loud);
    // Let the device mix one second, in step.
    for (int tries = 0; audio.mixMeter().frames < static_cast<uint64_t>(kRate) && tries < 5000; ++tries) {
        // Each pass lets the device run for about 1 ms and then holds it again, so the frame count
        // is read while mixing stands still. After 5000 passes the loop gives up and the size
        // check below reports it.
        audio.HoldMixing(false);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        audio.HoldMixing(true);
    }
    // The meter is copied while mixing is still held and before Close ends the session.
    AudioMixer::Meter meter = audio.mixMeter();
    // Closing comes before the read so that the driver has finished with the file.
    audio.Close();
    unsetenv("SDL_DISKAUDIODELAY");
    unsetenv("SDL_DISKAUDIOFILE");

    std::ifstream in(file, std::ios::binary);
    std::vector<char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::vector<int16_t> pcm(bytes.size() / 2);
    // The file is raw 16-bit samples without a header, so the bytes are copied straight into the
    // sample vector.
    std::memcpy(pcm.data(), bytes.data(), pcm.size() * 2);
    ASSERT_GE(pcm.size(), static_cast<size_t>(kRate) * 2) << "a second of stereo was written";
    EXPECT_GT(meter.peakBeforeLimiter, 2.0f) << "the sounds met: the limiter had work";
    EXPECT_LT(Peak(pcm), 32767);
    EXPECT_GT(Peak(pcm), 20000) << "and the mix is there, held just under the ceiling";
}

}  // namespace
