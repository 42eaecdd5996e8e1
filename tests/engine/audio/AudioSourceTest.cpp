/*
 * Checks that a sound's playing state follows the game's frame clock, whatever the audio output
 * does. Each test runs the world in fixed frames and compares isPlaying and time with the clip's
 * length, so no real time passes. The first group uses a default output opened by the fixture; the
 * second opens the output itself to try failing drivers, silent mode and a shortage of voices. The
 * audio system and the time scale are global, so the fixture restores them after each test.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SoundSynth.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "support/LogCapture.h"

using testsupport::LogCapture;

using namespace engine;

namespace {

// A power of two, so frame times add up without rounding: 32 frames are exactly 0.5 s, and a test
// can name the very frame on which a sound ends.
constexpr float kDt = 1.0f / 64.0f;

AudioClipPtr Beep(float seconds, const char* name = "Beep") {
    SoundSynth synth(16000);  // every length used here is a whole number of samples
    synth.Add(0.0f, Tone{.frequency = 660.0f, .duration = seconds});
    return synth.Build(name);
}

// Runs with whatever SDL_AUDIODRIVER says (dummy under CTest), and leaves the output closed.
class AudioSourceTest : public ::testing::Test {
  protected:
    void SetUp() override { AudioSystem::Instance().Open(); }
    void TearDown() override {
        // Mute, volume and time scale would otherwise carry over into the next test. The world is
        // a member and is destroyed after this, so sources outlive the closed output.
        AudioSystem::Instance().SetMute(false);
        AudioSystem::Instance().SetMasterVolume(1.0f);
        AudioSystem::Instance().Close();
        Time::timeScale = 1.0f;
    }
    AudioSource* Source(const char* name = "Speaker") {
        return GameObject::Create(name)->AddComponent<AudioSource>();
    }
    World world;
};

TEST_F(AudioSourceTest, OneShotStopsPlayingAfterItsLengthDividedByThePitch) {
    AudioClipPtr clip = Beep(0.5f);
    ASSERT_FLOAT_EQ(clip->length(), 0.5f);
    for (float pitch : {1.0f, 2.0f}) {
        AudioSource* source = Source();
        source->SetPitch(pitch);
        source->PlayOneShot(clip);
        // Gives 32 frames at pitch 1 and 16 at pitch 2. The sound must still play one frame before
        // that and be over on the frame itself.
        int frames = static_cast<int>(0.5f / pitch / kDt);
        world.RunFrames(frames - 1, kDt);
        EXPECT_TRUE(source->isPlaying()) << pitch;
        world.RunFrames(1, kDt);
        EXPECT_FALSE(source->isPlaying()) << pitch;
    }
}

TEST_F(AudioSourceTest, LoopedSoundKeepsPlayingUntilStopped) {
    AudioSource* source = Source();
    source->SetClip(Beep(0.25f));
    source->SetLoop(true);
    source->Play();
    world.RunFrames(136, kDt);  // 2.125 s: eight passes and a half
    EXPECT_TRUE(source->isPlaying());
    // Time is the position within the current pass: 2.125 s less eight passes of 0.25 s leaves
    // 0.125 s.
    EXPECT_NEAR(source->time(), 0.125f, 1e-4f);
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->time(), 0.0f);
}

TEST_F(AudioSourceTest, SoundFollowsTheUnscaledClockAndPauseHoldsIt) {
    AudioSource* source = Source();
    source->SetClip(Beep(0.5f));
    Time::timeScale = 0.0f;  // the pause dialog: sound goes on
    source->Play();
    world.RunFrames(16, kDt);
    EXPECT_FLOAT_EQ(source->time(), 0.25f);
    source->Pause();
    // One full second passes, far more than the 0.25 s left in the clip, so a pause that let the
    // clock run would end the sound here.
    world.RunFrames(64, kDt);
    EXPECT_FALSE(source->isPlaying());
    source->UnPause();
    EXPECT_TRUE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->time(), 0.25f);
    // The remaining 0.25 s is 16 frames, which brings the sound to its end at 0.5 s.
    world.RunFrames(16, kDt);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, PlayOnAwakePlaysOnEnableAndSwitchingOffStops) {
    auto* go = GameObject::Create("Music");
    // The object is switched off before the source is added, so clip and loop are in place when it
    // is first enabled. No Play call follows; enabling alone starts the sound.
    go->SetActive(false);
    auto* source = go->AddComponent<AudioSource>();
    source->SetClip(Beep(1.0f));
    source->SetLoop(true);
    EXPECT_FALSE(source->isPlaying());
    go->SetActive(true);
    EXPECT_TRUE(source->isPlaying());
    go->SetActive(false);
    EXPECT_FALSE(source->isPlaying());

    LogCapture log;
    // An explicit Play on an inactive object is refused with a warning and is not kept for later.
    source->Play();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(log.Contains("disabled or its object is inactive", LogLevel::Warning));
}

TEST_F(AudioSourceTest, BadSettingsAreLoggedAndTheOldValuesKept) {
    AudioSource* source = Source();
    LogCapture log;
    source->SetPitch(0.0f);
    source->SetPitch(-1.0f);
    source->SetPitch(5.0f);
    // Three refused values in a row leave the default pitch of 1; they are neither clamped nor
    // stored.
    EXPECT_FLOAT_EQ(source->pitch(), 1.0f);
    source->SetVolume(3.0f);
    EXPECT_FLOAT_EQ(source->volume(), 1.0f);
    source->PlayOneShot(nullptr);
    AudioSystem::Instance().SetMasterVolume(-0.5f);
    EXPECT_FLOAT_EQ(AudioSystem::Instance().masterVolume(), 1.0f);
    EXPECT_EQ(log.lines.size(), 5u);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, MuteAndMasterVolumeNeverChangeWhatIsPlaying) {
    AudioSource* source = Source();
    source->SetClip(Beep(0.5f));
    // Output mute, master volume and the source's own mute are all changed, yet the 0.5 s clip
    // must still end after 32 frames.
    AudioSystem::Instance().SetMute(true);
    AudioSystem::Instance().SetMasterVolume(0.25f);
    source->SetMute(true);
    source->Play();
    world.RunFrames(16, kDt);
    EXPECT_TRUE(source->isPlaying());
    world.RunFrames(16, kDt);
    EXPECT_FALSE(source->isPlaying());
}

// --- the output and its fallbacks ---------------------------------------------------------

class AudioOutputTest : public AudioSourceTest {
  protected:
    // Leaves the output closed so that each test can open it with its own options. The inherited
    // TearDown still closes it and resets the shared settings.
    void SetUp() override {}
};

TEST_F(AudioOutputTest, ABogusDriverFallsBackToTheDummyDriver) {
    LogCapture log;
    AudioSystem::Options options;
    options.driver = "bogus";
    // The bogus driver fails and the default fallback takes over, so Open reports the driver that
    // started and not the one asked for.
    EXPECT_EQ(AudioSystem::Instance().Open(options), AudioMode::Dummy);
    EXPECT_EQ(AudioSystem::Instance().driver(), "dummy");
    EXPECT_TRUE(log.Contains("driver 'bogus' did not start", LogLevel::Warning));

    // The same through the environment, as a machine without a sound device is configured.
    const char* before = std::getenv("SDL_AUDIODRIVER");
    // The value is copied because setenv may invalidate the pointer that getenv returned.
    std::string saved = before ? before : "";
    setenv("SDL_AUDIODRIVER", "bogus", 1);
    // Opens again while the dummy output is still open, this time with the driver name taken from
    // the environment.
    EXPECT_EQ(AudioSystem::Instance().Open(), AudioMode::Dummy);
    // Puts the variable back, or removes it if it was not set, so later tests see the same driver
    // choice.
    if (before)
        setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    else
        unsetenv("SDL_AUDIODRIVER");
}

TEST_F(AudioOutputTest, NoUsableDriverMeansSilentModeAndSourcesStillKeepTime) {
    AudioSystem::Options broken;
    broken.driver = "bogus";
    broken.fallbackDriver = "also-bogus";
    AudioSystem::Options none;
    none.openDevice = false;
    // Silent mode is reached in two ways: both drivers fail, or no device is asked for.
    for (const AudioSystem::Options& options : {broken, none}) {
        LogCapture log;
        EXPECT_EQ(AudioSystem::Instance().Open(options), AudioMode::Silent);
        EXPECT_EQ(log.Contains("", LogLevel::Error), false);
        AudioSource* source = Source();
        source->PlayOneShot(Beep(0.25f));
        EXPECT_TRUE(source->isPlaying());
        // A virtual sound has no mixer voice but keeps its place in time, so it still ends after
        // 16 frames, 0.25 s.
        EXPECT_TRUE(source->isVirtual());
        world.RunFrames(16, kDt);
        EXPECT_FALSE(source->isPlaying());
    }
}

TEST_F(AudioOutputTest, WhenVoicesRunOutTheSoundNearestItsEndGivesWayAndLoopsAreSpared) {
    AudioSystem::Options options;
    options.driver = "dummy";
    // With two voices, the third sound already forces a choice.
    options.voices = 2;
    ASSERT_EQ(AudioSystem::Instance().Open(options), AudioMode::Dummy);
    AudioSource* music = Source("Music");
    music->SetClip(Beep(1.0f));
    music->SetLoop(true);
    music->Play();
    AudioSource* longShot = Source("Long");
    longShot->PlayOneShot(Beep(2.0f));
    // The loop is spared, so the long one-shot is the only sound that can give up its voice to
    // this one.
    AudioSource* shortShot = Source("Short");
    shortShot->PlayOneShot(Beep(0.5f));
    EXPECT_FALSE(music->isVirtual());
    EXPECT_TRUE(longShot->isVirtual()) << "its voice went to the newer sound";
    EXPECT_TRUE(longShot->isPlaying()) << "what is heard never changes what the game sees";
    EXPECT_FALSE(shortShot->isVirtual());

    AudioSource* ambience = Source("Ambience");
    ambience->SetClip(Beep(1.0f));
    ambience->SetLoop(true);
    // The new loop takes the voice of the short one-shot, the only voice not held by a loop.
    ambience->Play();
    EXPECT_TRUE(shortShot->isVirtual());
    AudioSource* late = Source("Late");
    late->PlayOneShot(Beep(0.25f));
    EXPECT_TRUE(late->isVirtual()) << "two loops hold both voices";
    EXPECT_FALSE(music->isVirtual());
    EXPECT_FALSE(ambience->isVirtual());
    // Five sounds are playing at this point, but only those that hold a voice are counted.
    EXPECT_EQ(AudioSystem::Instance().activeVoices(), 2);

    music->Stop();
    // One frame runs between the stop and the next sound, and the freed voice then goes to the
    // newcomer.
    world.RunFrames(1, kDt);
    late->PlayOneShot(Beep(0.25f));
    EXPECT_FALSE(late->isVirtual()) << "a stopped sound frees its voice";
}

}  // namespace
