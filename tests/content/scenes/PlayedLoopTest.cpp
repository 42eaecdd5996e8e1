#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "GameFixture.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "game/BarrierInformation.h"
#include "game/TerrainController.h"

namespace Korvane::Dashvale {
namespace {

using Strings = std::vector<std::string>;

// Every error line of the game while it lives.
class ErrorLines {
  public:
    ErrorLines() {
        previous_ = engine::Log::SetSink([this](engine::LogLevel level, std::string_view text) {
            if (level == engine::LogLevel::Error) lines.emplace_back(text);
        });
    }
    ~ErrorLines() { engine::Log::SetSink(previous_); }
    ErrorLines(const ErrorLines&) = delete;
    ErrorLines& operator=(const ErrorLines&) = delete;
    Strings lines;

  private:
    engine::Log::Sink previous_;
};

class PlayedLoop : public scenetest::GameFixture {
  protected:
    template <class Done>
    bool StepUntil(Done done, float seconds) {
        for (float t = 0.0f; t < seconds && !done(); t += kDt) Step();
        return done();
    }
    // A wall across the right lane some way ahead, carried by the track as its own obstacles are.
    void WallInTheRightLane(float ahead) {
        auto* track = host->world().activeScene().FindRoot("Main Camera")->GetComponent<TerrainController>();
        ASSERT_NE(track, nullptr);
        engine::GameObject* segment = nullptr;
        float nearest = 1e9f;
        for (const auto& s : track->listShowTerrain)
            if (const float gap = std::abs(s->transform()->position().z - ahead); gap < nearest)
                nearest = gap, segment = s.get();
        ASSERT_NE(segment, nullptr);
        engine::GameObject* wall = engine::GameObject::Create("TestWall", segment);
        wall->layer = engine::LayerMask::NameToLayer("QRX-Barrier");
        wall->transform()->SetPosition({5.0f, 2.0f, ahead});
        wall->AddComponent<engine::BoxCollider>()->size = {3.0f, 4.0f, 1.0f};
        wall->AddComponent<BarrierInformation>();
    }
};

// The loop a player goes through, on the real scenes with real physics: the menu, the tap, the
// start animation, the run, a crash into an obstacle the hero was steered at, the continue
// offer declined, the results, and home to the menu again, with no error on the way.
TEST_F(PlayedLoop, MenuRunCrashDeclineResultsAndHomeWithoutAnError) {
    ErrorLines errors;
    LaunchToMenu();
    Modules::gameGuide = "NO";
    Modules::bonusFirst = 1;            // the first-crash bonus is a loop of its own
    Modules::totalScore = 10000000.0f;  // and so is the new record
    EXPECT_EQ(host->ShownPages(), Strings{"containMainGame"});

    Tap(Ui("Pages/containMainGame/MenuLayer/ButtonTapToPlay"));
    ASSERT_TRUE(StepUntil([] { return Modules::statusGame == StatusGame::start; }, 1.0f))
        << "the start animation";
    ASSERT_TRUE(StepUntil([] { return Modules::statusGame == StatusGame::play; }, 5.0f)) << "the run";
    EXPECT_TRUE(Ui("Pages/containMainGame/containUIPlay")->activeSelf());

    WallInTheRightLane(45.0f);
    PressKey(engine::KeyCode::RightArrow);
    // The street has obstacles of its own; whichever the hero meets first ends the run.
    int sinceSteer = 0;
    ASSERT_TRUE(StepUntil(
        [&] {
            // A side bump sends the hero back to the middle: steer it right again.
            if (++sinceSteer > 30 && Modules::mainCharacter->transform()->position().x < 0.5f) {
                sinceSteer = 0;
                PressKey(engine::KeyCode::RightArrow);
            }
            return Modules::statusGame == StatusGame::over;
        },
        20.0f))
        << "the hero never crashed";
    ASSERT_TRUE(StepUntil([this] { return Ui("Dialogs/mesSaveMeBox")->activeSelf(); }, 4.0f))
        << "the continue offer";
    Wait(0.4f);

    Tap(Ui("Dialogs/mesSaveMeBox/Panel/ButtonClose"));
    ASSERT_TRUE(StepUntil([this] { return host->ShownPages() == Strings{"containAchievement"}; }, 2.0f))
        << "the results, not "
        << (host->ShownPages().empty() ? std::string("nothing") : host->ShownPages().front());
    EXPECT_TRUE(host->ShownDialogs().empty());

    Tap(Ui("Pages/containAchievement/BottomBar/ButtonHome"));
    Wait(0.3f);
    EXPECT_EQ(host->ShownPages(), Strings{"containMainGame"});
    EXPECT_EQ(Modules::statusGame, StatusGame::menu);
    EXPECT_TRUE(Ui("Pages/containMainGame/MenuLayer")->activeSelf());
    EXPECT_FALSE(Ui("Pages/containMainGame/containUIPlay")->activeSelf());
    EXPECT_EQ(errors.lines, Strings{});
}

}  // namespace
}  // namespace Korvane::Dashvale
