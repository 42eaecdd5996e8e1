#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "ShotFixture.h"
#include "engine/render/Screenshot.h"

namespace Korvane::Dashvale {
namespace {

// The settings dialog and the pause dialog's countdown drawn offscreen, kept in the build
// folder's "screenshots" for people to look at.
class SettingsDialogsScreenshots : public scenetest::ShotFixture {};

TEST_F(SettingsDialogsScreenshots, TheSettingsAndThePauseCountdown) {
    LaunchToMenu();
    Shoot("menu-with-settings-button");
    PressKey(engine::KeyCode::Escape);
    Wait(0.4f);
    Shoot("settings");
    PressKey(engine::KeyCode::Escape);
    Wait(0.4f);

    Modules::statusGame = StatusGame::play;
    PressKey(engine::KeyCode::Escape);
    Wait(0.4f);
    Shoot("pause");
    Tap(Ui("Dialogs/mesPauseGame/Panel/ButtonResume"));
    Wait(0.3f);
    Shoot("pause-countdown");
    EXPECT_EQ(engine::Time::timeScale, 0.0f);
}

}  // namespace
}  // namespace Korvane::Dashvale
