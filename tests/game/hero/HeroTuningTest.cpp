#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/core/World.h"
#include "game/HeroController.h"
#include "game/HeroTuning.h"

namespace herotest {
namespace {

using Korvane::Dashvale::HeroController;
using Korvane::Dashvale::HeroTuning;

class TuningFile : public ::testing::Test {
  protected:
    void TearDown() override { std::filesystem::remove(path); }
    void Write(const std::string& text) { std::ofstream(path) << text; }
    std::string path =
        (std::filesystem::temp_directory_path() / ("dv-hero-tuning-" + std::to_string(::getpid()) + ".json"))
            .string();
};

// The track's file speaks for the hero where it has a usable value; the rest of the file belongs
// to the track's readers.
TEST_F(TuningFile, TheTrackFileOverridesUsableValues) {
    Write(R"({"hero": {"speedMoveLeftRight": 12, "jumpNormalHeight": 3.0, "numSpeedAct": -1,
                       "timeFallNormal": 0, "bodyWidth": 1.2},
              "world": {"gravity": -55, "numEditSpeed": 40}})");
    HeroTuning t = HeroTuning::Load(path);
    const HeroTuning defaults;
    EXPECT_EQ(t.speedMoveLeftRight, 12.0f);
    EXPECT_EQ(t.jumpNormalHeight, 3.0f);
    EXPECT_EQ(t.timeFallNormal, 0.0f);
    EXPECT_EQ(t.numSpeedAct, defaults.numSpeedAct) << "a speed must be positive";
    EXPECT_EQ(t.gravity, -55.0f);
    EXPECT_EQ(t.rollSeconds, defaults.rollSeconds);
}

TEST_F(TuningFile, MissingOrBrokenFilesKeepTheDefaults) {
    const HeroTuning defaults;
    for (const char* text : {"", "{\"hero\": [1, 2]", "{\"world\": {\"gravity\": 9.81}}"}) {
        SCOPED_TRACE(text);
        if (*text) Write(text);
        HeroTuning t = HeroTuning::Load(path);
        EXPECT_EQ(t.speedMoveLeftRight, defaults.speedMoveLeftRight);
        EXPECT_EQ(t.gravity, defaults.gravity);
    }
}

// A hero made without any asset moves by the game's tuning, not by the bare defaults of the
// controller (a 2.5-second lane change).
TEST(HeroTuning, ANewHeroTakesTheSharedTuning) {
    engine::World world;
    auto* hero = engine::GameObject::Create("Hero")->AddComponent<HeroController>();
    const HeroTuning& shared = HeroTuning::Shared();
    EXPECT_EQ(hero->speedMoveLeftRight, shared.speedMoveLeftRight);
    EXPECT_EQ(hero->speedJumpNormal, shared.speedJumpNormal);
    EXPECT_GT(hero->speedMoveLeftRight * hero->numSpeedAct, 20.0f);
}

}  // namespace
}  // namespace herotest
