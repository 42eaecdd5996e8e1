#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "ShotFixture.h"
#include "engine/render/Screenshot.h"
#include "engine/ui/RectTransform.h"
#include "game/HeroContacts.h"
#include "game/PanelShowUseItem.h"
#include "game/PowerUps.h"

namespace Korvane::Dashvale {
namespace {

// A run with a board under the runner, the magnet in its hand and super sneakers on, drawn
// offscreen and kept as "power-ups.png" in the build folder's "screenshots".
class PowerUpsScreenshot : public scenetest::ShotFixture {};

TEST_F(PowerUpsScreenshot, TimerPanelsShowTheirIconsAndBarsBesideTheRun) {
    LaunchToMenu();
    Modules::gameGuide = "NO";
    Modules::totalSkis = 3;
    PressKey(engine::KeyCode::Return);
    for (int frame = 0; Modules::statusGame != StatusGame::play && frame < 600; ++frame) Step();
    ASSERT_EQ(Modules::statusGame, StatusGame::play);
    engine::GameObject* hero = Modules::mainCharacter.get();
    hero->GetComponent<PowerUps>()->UseSkis();
    auto* contacts = hero->GetComponent<HeroContacts>();
    contacts->RunFunctionItem(TypeItems::magnet, 0.0f, false);
    contacts->RunFunctionItem(TypeItems::sneaker, 0.0f, false);
    Wait(1.0f);
    Shoot("power-ups");
    int panels = 0;
    for (const auto& child : Modules::containMesItems->children()) {
        auto* panel = child->GetComponent<PanelShowUseItem>();
        if (!panel || panel->Gone()) continue;  // closed panels wait switched off for the next power-up
        ++panels;
        const glm::vec4 r = child->FindChild("Icon")->GetComponent<engine::RectTransform>()->screenRect();
        ASSERT_GT(r.z, 10.0f);
        // The item's picture: its drawn shape stands out from the panel behind it (the picture
        // may leave its middle open, as the magnet's does).
        const glm::ivec3 panelColour = At(static_cast<int>(r.x) + 1, static_cast<int>(r.y) + 1);
        EXPECT_GT(Ink(r, panelColour), static_cast<int>(r.z * r.w * 0.15f))
            << "an icon shows on panel " << child->name;
    }
    EXPECT_EQ(panels, 3);
}

}  // namespace
}  // namespace Korvane::Dashvale
