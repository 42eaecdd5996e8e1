/*
 * Photographs one run at three moments and counts the drawn pixels of the texts that matter in
 * each. Mission and challenge records are set before the run starts, then progress, timers and a
 * reward are triggered by direct calls, so nothing depends on what the hero meets.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "ShotFixture.h"
#include "engine/render/Screenshot.h"
#include "engine/ui/Text.h"
#include "game/HeroContacts.h"
#include "game/ItemInformation.h"

namespace Korvane::Dashvale {
namespace {

// A run's panels in their three moments, drawn offscreen and kept in the build folder's
// "screenshots": a twelve-letter challenge at the start beside the head-start button
// ("hud-start-letters.png"), the mission count with three timers ("hud-timers-mission.png")
// and a reward popping up in the letters' place ("mission-panels.png").
class MissionPanelsScreenshot : public scenetest::ShotFixture {
  protected:
    // Gives null when the panel is unset, the child is missing or the child has no text.
    engine::Text* Label(const Modules::SceneRef& panel, const char* path) const {
        engine::GameObject* child = panel ? panel->FindChild(path) : nullptr;
        return child ? child->GetComponent<engine::Text>() : nullptr;
    }
};

TEST_F(MissionPanelsScreenshot, TheMissionCountTheLettersAndTheRewardAreDrawnLegibly) {
    LaunchToMenu();
    Modules::gameGuide = "NO";
    Modules::totalHeadStart = 1;
    // In this record 25 is the number of items needed, and the last two values are the kind of
    // reward and its amount.
    Modules::dataMissionsUse = "a;b;0;25;1;3";
    Modules::dataChallengeUse = "a;b;STREETRUNNER;1;2,3";
    Tap(Ui("Pages/containMainGame/MenuLayer/ButtonTapToPlay"));
    for (int frame = 0; Modules::statusGame != StatusGame::play && frame < 600; ++frame) Step();
    ASSERT_EQ(Modules::statusGame, StatusGame::play);
    // Keeps the track still, so no obstacle ends the run between the pictures.
    Modules::speedAddMoreUse = 0.0f;
    Modules::AddProgressChallenge("S", 0);
    Wait(0.4f);
    Shoot("hud-start-letters");
    int letters = 0, letterInk = 0;
    // The comma puts both the count and the ink under the one condition, so hidden letters add to
    // neither.
    for (const auto& letter : Modules::panelChallenge->FindChild("Content")->children())
        if (letter->activeSelf()) ++letters, letterInk += Ink(letter->GetComponent<engine::Text>());
    EXPECT_EQ(letters, 12);
    EXPECT_GT(letterInk, 12 * 30) << "twelve letters drawn";

    auto* contacts = Modules::mainCharacter->GetComponent<HeroContacts>();
    ASSERT_NE(contacts, nullptr);
    for (TypeItems item : {TypeItems::magnet, TypeItems::xpoint, TypeItems::sneaker})
        contacts->RunFunctionItem(item, 0.0f, false);
    // Twelve of 25 leaves the mission open, so its panel stays up and reads "12/25".
    for (int i = 0; i < 12; ++i) Modules::AddProgressMissions();
    // Longer than the two seconds the letters stay after a pick-up, so they are gone from this
    // picture.
    Wait(2.2f);
    Shoot("hud-timers-mission");
    EXPECT_EQ(Label(Modules::panelMissions, "TextMissions")->text, "12/25");
    EXPECT_GT(Ink(Label(Modules::panelMissions, "TextMissions")), 60) << "the count drawn";

    // A title is passed here, so both the title and the value have to be drawn.
    Modules::BonusMissionsChallenge(0, "Bonus", 5000, glm::vec3(0.0f));
    Wait(0.6f);
    Shoot("mission-panels");
    for (engine::Text* label :
         {Label(Modules::panelBonus, "Content/TextValue"), Label(Modules::panelBonus, "Content/TextTitle")}) {
        ASSERT_NE(label, nullptr);
        SCOPED_TRACE(label->text);
        EXPECT_GT(Ink(label), 60) << "drawn";
    }
}

}  // namespace
}  // namespace Korvane::Dashvale
