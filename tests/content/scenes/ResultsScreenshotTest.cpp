#include <gtest/gtest.h>

#include <string>

#include "ShotFixture.h"
#include "engine/ui/Text.h"
#include "meta/Modules.h"

namespace Korvane::Dashvale {
namespace {

// The results page after a run, with each board tab, drawn offscreen and kept in the build
// folder's "screenshots" for people to look at.
class ResultsScreenshots : public scenetest::ShotFixture {};

TEST_F(ResultsScreenshots, TheResultsPageWithEachTab) {
    LaunchToMenu();
    Modules::totalScore = 90000.0f;
    Modules::totalCoin = 3200;
    Modules::totalMysteryBox = 0;
    Modules::statusGame = StatusGame::over;
    Modules::scorePlayer = 15420.0f;
    Modules::coinPlayer = 250;
    Modules::HandleGameOver();
    Wait(1.5f);
    ASSERT_TRUE(Modules::containAchievement->activeSelf());
    const char* tabs[][2] = {{"ButtonFriend", "friend"},
                             {"ButtonCountry", "country"},
                             {"ButtonWorld", "world"},
                             {"ButtonMultiplayer", "multiplayer"}};
    for (const auto& [tab, name] : tabs) {
        Tap(Ui(std::string("Pages/containAchievement/Tabs/") + tab));
        Wait(0.3f);
        Shoot(std::string("results-") + name);
    }
    EXPECT_GT(Ink(Ui("Pages/containAchievement/Summary/Score")->GetComponent<engine::Text>()), 0);
}

TEST_F(ResultsScreenshots, TheNewRecordPage) {
    LaunchToMenu();
    Modules::totalScore = 900.0f;
    Modules::totalMysteryBox = 0;
    Modules::statusGame = StatusGame::over;
    Modules::scorePlayer = 48210.0f;
    Modules::HandleGameOver();
    Wait(2.0f);
    ASSERT_TRUE(Modules::containHighScore->activeSelf());
    Shoot("new-record");
    EXPECT_GT(Ink(Ui("Pages/containHighScore/TitleHighScore")->GetComponent<engine::Text>()), 0);
}

}  // namespace
}  // namespace Korvane::Dashvale
