#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "content/autopilot/Autopilot.h"
#include "content/scenes/GameFixture.h"
#include "content/sound/GameSounds.h"
#include "engine/audio/AudioSystem.h"
#include "game/TerrainController.h"
#include "meta/Modules.h"

namespace Korvane::Dashvale {
namespace {

using engine::AudioSystem;

// An environment variable set for the test's length.
class ScopedEnv {
  public:
    ScopedEnv(const char* name, const std::string& value) : name_(name) {
        const char* before = std::getenv(name);
        had_ = before != nullptr;
        if (had_) before_ = before;
        setenv(name, value.c_str(), 1);
    }
    ~ScopedEnv() {
        if (had_)
            setenv(name_, before_.c_str(), 1);
        else
            unsetenv(name_);
    }

  private:
    const char* name_;
    bool had_ = false;
    std::string before_;
};

// The real game, headless, with its sound output on SDL's disk driver: the mix the player
// would hear is written to a file, kept in step with the game's stepped clock.
class CapturedMix : public scenetest::GameFixture {
  protected:
    GameHost::Options HostOptions() override {
        GameHost::Options options = GameFixture::HostOptions();
        options.seed = 3;
        options.soundOutput = true;
        return options;
    }
    void SetUp() override {
        GameFixture::SetUp();
        // Made in the test's folder, not the user's cache.
        sounds = std::make_unique<GameSounds>(dir.File("sounds"));
        sounds->FillModules();
    }
    void TearDown() override {
        AudioSystem::Instance().Close();
        GameFixture::TearDown();
    }

    // One frame, then the audio thread is let go until the mix has caught up with the game's
    // clock. The disk driver rests 1 ms between buffers, so it runs at most a buffer ahead.
    void StepInTime(float& clock) {
        Step();
        clock += kDt;
        AudioSystem& audio = AudioSystem::Instance();
        const auto due = static_cast<uint64_t>(static_cast<double>(clock) * GameSounds::kSampleRate);
        for (int wait = 0; audio.mixMeter().frames < due && wait < 200; ++wait) {
            audio.HoldMixing(false);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            audio.HoldMixing(true);
        }
    }
    // Every power-up's start sound at once, through the game's sound pool.
    static void PowerUpsAtOnce() {
        for (const engine::AudioClipPtr* clip :
             {&Modules::audioRocket, &Modules::audioTrapoline, &Modules::audioCable, &Modules::audioUpSkis,
              &Modules::audioEatBonusBox})
            Modules::PlayAudioClipFree(*clip, false);
    }

    std::unique_ptr<GameSounds> sounds;
};

// A run's busiest moments: the menu music, the tap to play and the whistle, coins taken in
// chains by the autopilot at top speed with its pick-ups, five power-up sounds in one frame,
// then a crash on purpose: every sample the device was given stays below full scale.
TEST_F(CapturedMix, ABusyRunThroughTheDiskDriverHasNoClippedSample) {
    const std::string file = dir.File("mix.raw");
    ScopedEnv driver("SDL_AUDIODRIVER", "disk");
    ScopedEnv output("SDL_DISKAUDIOFILE", file);
    ScopedEnv pace("SDL_DISKAUDIODELAY", "1");
    LaunchToMenu();
    ASSERT_EQ(AudioSystem::Instance().driver(), "disk");
    AudioSystem& audio = AudioSystem::Instance();
    audio.HoldMixing(true);
    float clock = static_cast<float>(audio.mixMeter().frames) / GameSounds::kSampleRate;

    // A busy stretch of track at top speed: the menu's track starts at the segment S09.
    auto* track = dynamic_cast<TerrainController*>(Modules::terrainController.get());
    ASSERT_NE(track, nullptr);
    Modules::indexTypeTerrain = 0;
    Modules::indexRunTerrain = 8;
    Modules::pointRunTerrain = 0.0f;
    Modules::listCodeTerrain.clear();
    Modules::gameGuide = "NO";
    Modules::bonusFirst = 1;
    track->ResetTerrain();
    engine::Input::QueueKey(engine::KeyCode::Return, true);
    StepInTime(clock);
    engine::Input::QueueKey(engine::KeyCode::Return, false);
    for (int i = 0; i < 600 && Modules::statusGame != StatusGame::play; ++i) StepInTime(clock);
    ASSERT_EQ(Modules::statusGame, StatusGame::play);
    Modules::speedGame = Modules::maxSpeedGame;
    Autopilot pilot;
    bool crashed = false;
    for (float t = 0.0f; t < 8.0f; t += kDt) {
        if (std::abs(t - 3.0f) < kDt / 2) PowerUpsAtOnce();
        if (t >= 4.0f) pilot.SetCrash(true);
        pilot.BeforeFrame(kDt);
        StepInTime(clock);
        pilot.Observe();
        crashed = crashed || Modules::statusGame == StatusGame::over;
    }
    const engine::AudioMixer::Meter meter = audio.mixMeter();
    audio.Close();

    std::ifstream in(file, std::ios::binary);
    std::vector<char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::vector<int16_t> pcm(bytes.size() / sizeof(int16_t));
    std::memcpy(pcm.data(), bytes.data(), pcm.size() * sizeof(int16_t));
    int peak = 0, clipped = 0;
    double squares = 0.0;
    for (int16_t s : pcm) {
        peak = std::max(peak, std::abs(static_cast<int>(s)));
        if (s >= 32767 || s <= -32767) ++clipped;
        squares += static_cast<double>(s) * s;
    }
    const double rms = std::sqrt(squares / static_cast<double>(std::max<size_t>(1, pcm.size())));
    std::string report = "peak " + std::to_string(peak) + ", rms " + std::to_string(rms) +
                         ", peak before the limiter " + std::to_string(meter.peakBeforeLimiter) +
                         ", lowest gain " + std::to_string(meter.lowestGain) + ", coins " +
                         std::to_string(pilot.report().coins);

    EXPECT_TRUE(crashed) << report;
    EXPECT_GT(pilot.report().coins, 5) << report;
    ASSERT_GE(pcm.size(), static_cast<size_t>(9 * GameSounds::kSampleRate * 2)) << "nine seconds of stereo";
    EXPECT_EQ(clipped, 0) << report;
    EXPECT_EQ(meter.fullScaleSamples, 0u) << report;
    EXPECT_GT(rms, 500.0) << "the run was heard: " << report;
    EXPECT_LT(meter.lowestGain, 1.0f) << "the busiest moment reached the limiter's knee: " << report;
    EXPECT_GT(peak, 20000) << report;
}

}  // namespace
}  // namespace Korvane::Dashvale
