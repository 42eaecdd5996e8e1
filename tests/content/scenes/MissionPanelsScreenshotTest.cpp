/*
 * Puts the mission, challenge and reward panels on screen together and checks that their texts
 * leave enough drawn pixels. The records go into Modules before the run starts, and progress is
 * then added by direct calls, so no item has to be picked up. All three panels have to be showing
 * when the single picture is taken, as the pixel counts come after it.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "ShotFixture.h"
#include "engine/render/Screenshot.h"
#include "engine/ui/Text.h"

namespace Korvane::Dashvale {
namespace {

// A run with a mission under way, a challenge letter just taken and a reward popping up, drawn
// offscreen and kept as "mission-panels.png" in the build folder's "screenshots".
class MissionPanelsScreenshot : public scenetest::ShotFixture {
  protected:
    // A missing panel, child or text gives null, which the test reports as a failure before using
    // the label.
    engine::Text* Label(const Modules::SceneRef& panel, const char* path) const {
        engine::GameObject* child = panel ? panel->FindChild(path) : nullptr;
        return child ? child->GetComponent<engine::Text>() : nullptr;
    }
};

TEST_F(MissionPanelsScreenshot, TheMissionCountTheLettersAndTheRewardAreDrawnLegibly) {
    LaunchToMenu();
    Modules::gameGuide = "NO";
    // The mission needs 5 items and the two calls below bring it to 2, so it stays unfinished and
    // its panel stays up.
    Modules::dataMissionsUse = "a;b;0;5;1;3";
    Modules::dataChallengeUse = "a;b;DASH;1;2,3";
    Tap(Ui("Pages/containMainGame/MenuLayer/ButtonTapToPlay"));
    for (int frame = 0; Modules::statusGame != StatusGame::play && frame < 600; ++frame) Step();
    ASSERT_EQ(Modules::statusGame, StatusGame::play);
    Modules::speedAddMoreUse = 0.0f;
    Modules::AddProgressMissions();
    Modules::AddProgressMissions();
    Modules::AddProgressChallenge("D", 0);
    Modules::BonusMissionsChallenge(0, "Bonus", 5000, glm::vec3(0.0f));
    Wait(0.6f);
    Shoot("mission-panels");
    for (engine::Text* label : {Label(Modules::panelMissions, "TextMissions"),
                                      Label(Modules::panelBonus, "Content/TextValue"),
                                      Label(Modules::panelBonus, "Content/TextTitle")}) {
        ASSERT_NE(label, nullptr);
        SCOPED_TRACE(label->text);
        EXPECT_GT(Ink(label), 60) << "drawn";
    }
    int letterInk = 0;
    // Hidden children are skipped, so only letters on show add to the sum.
    for (const auto& letter : Modules::panelChallenge->FindChild("Content")->children())
        if (letter->activeSelf()) letterInk += Ink(letter->GetComponent<engine::Text>());
    EXPECT_GT(letterInk, 4 * 40) << "four letters drawn";
}

}  // namespace
}  // namespace Korvane::Dashvale
