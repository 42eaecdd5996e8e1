/*
 * Follows the mission, challenge and reward panels of a run from their hidden start to the payout.
 * Records are set through a scenario script, as a user of the scenarios would do, and progress is
 * then reported through Modules without playing. Because the panels hide themselves after a time,
 * the waits are chosen to fall just before and just after each limit.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "content/scenes/MissionPanels.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ScenarioRunner.h"
#include "meta/Modules.h"

namespace Korvane::Dashvale {
namespace {

const std::string kLayer = "Pages/containMainGame/containUIPlay/";

class MissionPanelsScene : public scenetest::GameFixture {
  protected:
    // A script's steps against the running game, as `dashvale --scenario` plays them.
    void Script(const std::string& steps) {
        // The script's output is collected but not examined. A failing ASSERT ends only this
        // helper, so the test itself goes on after it.
        std::ostringstream out;
        ScenarioRunner runner(host->world(), out, kDt);
        host->AttachScenario(runner, kDt);
        std::string error;
        ASSERT_TRUE(runner.RunText(steps, error)) << error;
    }
    void StartRun() {
        Tap(Ui("Pages/containMainGame/MenuLayer/ButtonTapToPlay"));
        // Gives up after 600 frames, so a run that never starts fails the check below instead of
        // hanging.
        for (int frame = 0; Modules::statusGame != StatusGame::play && frame < 600; ++frame) Step();
        ASSERT_EQ(Modules::statusGame, StatusGame::play);
        // The track stands still, so nothing ends the run while the panels are watched.
        Modules::speedAddMoreUse = 0.0f;
    }
    static glm::vec4 ScreenRect(const engine::GameObject* object) {
        return object->GetComponent<engine::RectTransform>()->screenRect();
    }
    static bool Overlap(glm::vec4 a, glm::vec4 b) {
        // Rectangles are x, y, width, height. The comparisons are strict, so touching edges don't
        // count: with a = (0, 0, 10, 10) and b = (10, 0, 5, 5), b.x < a.x + a.z is 10 < 10 and the
        // result is false.
        return a.x < b.x + b.z && b.x < a.x + a.z && a.y < b.y + b.w && b.y < a.y + a.w;
    }
    static std::string Label(const engine::GameObject* panel, const std::string& path) {
        // Returns a marker text when the child or its text is missing, so a wrong path shows up in
        // the failed comparison instead of as a null access.
        const engine::GameObject* child = panel->FindChild(path);
        const auto* text = child ? child->GetComponent<engine::Text>() : nullptr;
        return text ? text->text : "<none>";
    }
};

TEST_F(MissionPanelsScene, ThePanelsSitOnScreenInTheRunLayerApartFromTheHudAndStartHidden) {
    LaunchToMenu();
    Modules::gameGuide = "NO";
    StartRun();
    // The references in Modules must point at the very objects of the run layer, since the game
    // updates the panels through them.
    EXPECT_EQ(Modules::panelMissions.get(), Ui(kLayer + "panelMissions"));
    EXPECT_EQ(Modules::panelChallenge.get(), Ui(kLayer + "panelChallenge"));
    EXPECT_EQ(Modules::panelBonus.get(), Ui(kLayer + "panelBonus"));
    ASSERT_EQ(Modules::listIconBonus.size(), 5u);
    for (size_t i = 0; i < Modules::listIconBonus.size(); ++i) {
        EXPECT_TRUE(Modules::listIconBonus[i]) << i;
        // Compares each pair of reward icons once; two equal sprites would make different rewards
        // look the same.
        for (size_t j = 0; j < i; ++j)
            EXPECT_FALSE(Modules::listIconBonus[i] == Modules::listIconBonus[j]) << i << j;
    }

    const glm::vec4 screen(0.0f, 0.0f, static_cast<float>(engine::Screen::width),
                           static_cast<float>(engine::Screen::height));
    std::vector<engine::GameObject*> panels{Modules::panelMissions.get(), Modules::panelChallenge.get(),
                                            Modules::panelBonus.get()};
    for (engine::GameObject* panel : panels) {
        SCOPED_TRACE(panel->name);
        EXPECT_FALSE(panel->activeSelf());
        // The rectangle is measured while the panel is hidden, so its layout must already be valid
        // before it is first shown.
        const glm::vec4 r = ScreenRect(panel);
        EXPECT_GE(r.x, 0.0f);
        EXPECT_GE(r.y, 0.0f);
        EXPECT_LE(r.x + r.z, screen.z);
        EXPECT_LE(r.y + r.w, screen.w);
        for (const char* hud : {"ButtonPause", "Score", "Coins", "XPoint", "panelHighScoreNow"})
            EXPECT_FALSE(Overlap(r, ScreenRect(Ui(kLayer + hud)))) << hud;
    }
    // Only the first two are compared, as the reward panel is meant to appear in the letters'
    // place.
    EXPECT_FALSE(Overlap(ScreenRect(panels[0]), ScreenRect(panels[1])));
    const auto* count = Modules::panelMissions->FindChild("TextMissions")->GetComponent<engine::Text>();
    EXPECT_GE(count->fontSize, 24) << "readable on a phone";
}

TEST_F(MissionPanelsScene, ARecordSetByAScriptCountsInTheNextRunAndItsRewardPopsUpThenGoes) {
    LaunchToMenu();
    Modules::gameGuide = "NO";
    Modules::totalKey = 10;
    // Read from the third value on: 0, then 3 items to collect, reward kind 1 and an amount of 5.
    Script(R"([{"do":"set","field":"Modules.dataMissionsUse","value":"a;b;0;3;1;5"}])");
    EXPECT_EQ(Modules::totalItemMissions, 3) << "read at once, as the track needs it to place the items";
    EXPECT_EQ(Modules::indexBonusMissions, 1);
    StartRun();

    Modules::AddProgressMissions();
    Modules::AddProgressMissions();
    Step();
    engine::GameObject* missions = Modules::panelMissions.get();
    ASSERT_TRUE(missions->activeInHierarchy());
    EXPECT_EQ(Label(missions, "TextMissions"), "2/3");
    // The third item completes the mission: the count disappears, 10 + 5 = 15 keys are paid and
    // the reward panel takes over with "x5" and icon 1.
    Modules::AddProgressMissions();
    Step();
    EXPECT_FALSE(missions->activeSelf());
    EXPECT_EQ(Modules::totalKey, 15);
    engine::GameObject* bonus = Modules::panelBonus.get();
    ASSERT_TRUE(bonus->activeInHierarchy());
    EXPECT_EQ(Label(bonus, "Content/TextValue"), "x5");
    EXPECT_EQ(bonus->FindChild("Content/Icon")->GetComponent<engine::Image>()->sprite,
              Modules::listIconBonus[1]);
    EXPECT_FALSE(bonus->FindChild("Content/TextTitle")->activeSelf());
    // Looks 0.3 seconds before the reward's time is up and again about 0.2 seconds after it.
    Wait(MissionPanels::kBonusSeconds - 0.3f);
    EXPECT_TRUE(bonus->activeSelf());
    Wait(0.5f);
    EXPECT_FALSE(bonus->activeSelf()) << "the reward hides itself";
}

TEST_F(MissionPanelsScene, ChallengeLettersShowForTwoSecondsAfterEachPickUpAndTheLastOnePays) {
    LaunchToMenu();
    Modules::gameGuide = "NO";
    Modules::totalCoin = 0;
    // The range 100,101 has to yield exactly 100, which lets the payout be checked as a fixed
    // number.
    Script(R"([{"do":"set","field":"Modules.dataChallengeUse","value":"a;b;GO;0;100,101"}])");
    EXPECT_EQ(Modules::listTextRequire, (std::vector<std::string>{"G", "O"}));
    EXPECT_EQ(Modules::totalBonusChallenge, 100);
    StartRun();
    // Within the reminder the run's start shows: a letter taken now keeps the panel up for its
    // own two seconds.
    Wait(1.5f);

    Modules::AddProgressChallenge("G", 0);
    Step();
    engine::GameObject* panel = Modules::panelChallenge.get();
    ASSERT_TRUE(panel->activeInHierarchy());
    std::vector<const engine::Text*> letters;
    // Unused letter slots are inactive children, so only the active ones spell the word.
    for (const auto& child : panel->FindChild("Content")->children())
        if (child->activeSelf()) letters.push_back(child->GetComponent<engine::Text>());
    ASSERT_EQ(letters.size(), 2u);
    EXPECT_EQ(letters[0]->text, "G");
    EXPECT_EQ(letters[1]->text, "O");
    // The letter already taken must stand out from the one still wanted.
    EXPECT_NE(letters[0]->color, letters[1]->color);
    // The method is looked up by this string, so its spelling must match the registered name
    // exactly.
    ASSERT_TRUE(Modules::pageMainGame && Modules::pageMainGame->HasMethod("AudoHideChallenge"));
    Wait(1.0f);
    EXPECT_TRUE(panel->activeSelf());
    Modules::AddProgressChallenge("O", 0);  // out of order: ignored, but shown again for two seconds
    // This is 2.8 seconds after the first letter but 1.8 after the second call, so the panel is up
    // only if that call restarted the two seconds. Another 0.4 passes the new limit.
    Wait(1.8f);
    EXPECT_TRUE(panel->activeSelf());
    Wait(0.4f);
    EXPECT_FALSE(panel->activeSelf());

    // O at position 1 is the letter now due, so the word is complete: 100 coins are paid, the
    // record is cleared so it can't pay twice, and the reward panel replaces the letters.
    Modules::AddProgressChallenge("O", 1);
    Step();
    EXPECT_EQ(Modules::totalCoin, 100);
    EXPECT_EQ(Modules::dataChallengeUse, "");
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_TRUE(Modules::panelBonus->activeSelf());
}

}  // namespace
}  // namespace Korvane::Dashvale
