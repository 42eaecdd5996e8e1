#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "engine/render/Screenshot.h"

namespace Korvane::Dashvale {
namespace {

// The settings dialog and the pause dialog's countdown drawn offscreen, kept in the build
// folder's "screenshots" for people to look at.
class SettingsDialogsScreenshots : public scenetest::GameFixture {
  protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        GameFixture::SetUp();
        std::filesystem::create_directories(folder);
    }
    GameHost::Options HostOptions() override {
        GameHost::Options options = GameFixture::HostOptions();
        options.render = true;
        options.hiddenWindow = true;
        options.vsync = false;
        return options;
    }
    void Shoot(const std::string& name) {
        std::vector<uint8_t> pixels;
        ASSERT_TRUE(engine::Screenshot::ReadPixels(engine::Screen::width, engine::Screen::height, pixels));
        EXPECT_TRUE(engine::Screenshot::WritePng(folder + "/" + name + ".png", engine::Screen::width,
                                                 engine::Screen::height, pixels));
    }
    std::string folder = std::string(DASHVALE_BINARY_DIR) + "/screenshots";
};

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
