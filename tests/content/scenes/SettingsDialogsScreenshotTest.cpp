#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "ShotFixture.h"
#include "engine/render/Screenshot.h"
#include "meta/MessageListLanguage.h"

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

// The longest captions: the settings and the menu in German and Russian.
TEST_F(SettingsDialogsScreenshots, TheSettingsAndTheMenuInGermanAndRussian) {
    LaunchToMenu();
    auto* picker = Ui("Dialogs/MessageListLanguage")->GetComponent<MessageListLanguage>();
    ASSERT_NE(picker, nullptr);
    for (auto [language, code] : {std::pair{3, "de"}, std::pair{1, "ru"}}) {
        picker->ChangeLanguage(language);
        Wait(0.5f);
        Shoot(std::string("menu-") + code);
        PressKey(engine::KeyCode::Escape);
        Wait(0.5f);
        Shoot(std::string("settings-") + code);
        EXPECT_GT(Ink(Ui("Dialogs/mesSetting/Panel/RowCurvedWorld/Caption")->GetComponent<engine::Text>()),
                  0);
        PressKey(engine::KeyCode::Escape);
        Wait(0.5f);
    }
}

}  // namespace
}  // namespace Korvane::Dashvale
