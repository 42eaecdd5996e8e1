#include <gtest/gtest.h>

#include <cmath>

#include "content/scenes/GameFixture.h"
#include "engine/core/Transform.h"
#include "game/HeroController.h"
#include "game/TerrainController.h"
#include "game/TerrainInformation.h"

namespace Korvane::Dashvale {
namespace {

class TrackRun : public scenetest::GameFixture {
  protected:
    TerrainController* Track() const {
        engine::GameObject* camera = host->world().activeScene().FindRoot("Main Camera");
        return camera ? camera->GetComponent<TerrainController>() : nullptr;
    }
    static float Length(const engine::Ref<engine::GameObject>& s) {
        return s->GetComponent<TerrainInformation>()->lengthTerrain;
    }
    static float Z(const engine::Ref<engine::GameObject>& s) { return s->transform()->localPosition().z; }
};

// A minute of running in the real main scene, the hero steered by a fixed pattern of the four
// commands: the track never opens a gap and keeps recycling its segments.
TEST_F(TrackRun, AMinuteOfRunningKeepsTheTrackContinuousAndRecyclesIt) {
    LaunchToMenu();
    TerrainController* track = Track();
    ASSERT_NE(track, nullptr);
    ASSERT_EQ(static_cast<int>(track->listShowTerrain.size()), track->maxShowTerrainFront);
    ASSERT_NE(Modules::mainCharacter.get(), nullptr);
    Modules::gameGuide = "NO";
    PressKey(engine::KeyCode::Return);
    Wait(2.0f);
    ASSERT_EQ(Modules::statusGame, StatusGame::play);

    const engine::KeyCode pattern[] = {engine::KeyCode::LeftArrow,  engine::KeyCode::UpArrow,
                                       engine::KeyCode::RightArrow, engine::KeyCode::DownArrow,
                                       engine::KeyCode::RightArrow, engine::KeyCode::LeftArrow};
    const engine::GameObject* first = track->listShowTerrain.front().get();
    int recycled = 0;
    int restarts = 0;
    engine::Component* starter = nullptr;
    for (const auto& c : host->world().activeScene().FindRoot("RunInput")->components())
        if (c->HasMethod("ResetGame")) starter = c.get();
    ASSERT_NE(starter, nullptr);
    for (int frame = 0; frame < 60 * 60; ++frame) {
        if (frame % 40 == 0) engine::Input::QueueKey(pattern[(frame / 40) % 6], true);
        if (frame % 40 == 1) engine::Input::QueueKey(pattern[(frame / 40) % 6], false);
        Step();
        const auto& list = track->listShowTerrain;
        ASSERT_EQ(static_cast<int>(list.size()), track->maxShowTerrainFront) << "frame " << frame;
        for (size_t i = 1; i < list.size(); ++i)
            ASSERT_NEAR(Z(list[i]) - Z(list[i - 1]), 0.5f * (Length(list[i - 1]) + Length(list[i])), 1e-3f)
                << "a gap after " << list[i - 1]->name << " at frame " << frame;
        if (list.front().get() != first) {
            ++recycled;
            first = list.front().get();
        }
        // The blind key pattern runs into trains and barriers; the hoverboard's shield takes
        // those hits, so that the minute is spent on the track. A run that still ends (off the
        // track) starts again on the resume point.
        Modules::useSkis = true;
        if (Modules::statusGame == StatusGame::over) {
            ++restarts;
            starter->CallMethod("ResetGame");
            engine::Input::QueueKey(engine::KeyCode::Return, true);
            Step();
            engine::Input::QueueKey(engine::KeyCode::Return, false);
            first = track->listShowTerrain.front().get();
        }
    }
    Modules::useSkis = false;
    // About 30 units a second over segments of 30 to 60 units.
    EXPECT_GT(recycled, 20);
    // The world speeds up within the minute (the curve reaches the cap after five minutes), so
    // the blind pattern falls off a roof or a ramp a few times more than at a constant speed.
    EXPECT_LE(restarts, 8);
    RecordProperty("restarts", restarts);
}

}  // namespace
}  // namespace Korvane::Dashvale
