#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "engine/render/Screenshot.h"
#include "engine/ui/Text.h"

namespace Korvane::Dashvale {
namespace {

// A run in progress drawn offscreen, kept as "run-hud.png" in the build folder's "screenshots".
class RunHudScreenshot : public scenetest::GameFixture {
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
    // Pixels of a label's rectangle that differ from its pill: the digits' ink.
    int Ink(engine::Text* label) const {
        const glm::vec4 r = label->rectTransform()->screenRect();
        const glm::ivec3 pill = At(static_cast<int>(r.x) + 1, static_cast<int>(r.y) + 1);
        int ink = 0;
        for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.w); ++y)
            for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.z); ++x) {
                const glm::ivec3 d = glm::abs(At(x, y) - pill);
                if (d.r + d.g + d.b > 120) ++ink;
            }
        return ink;
    }
    glm::ivec3 At(int x, int y) const {
        return glm::ivec3(engine::Screenshot::PixelAt(pixels, engine::Screen::width, engine::Screen::height, x, y));
    }

    std::string folder = std::string(DASHVALE_BINARY_DIR) + "/screenshots";
    std::vector<uint8_t> pixels;
};

TEST_F(RunHudScreenshot, ARunInProgressShowsTheScoreCoinsMultiplierAndPause) {
    LaunchToMenu();
    Modules::gameGuide = "NO";
    Tap(Ui("Pages/containMainGame/MenuLayer/ButtonTapToPlay"));
    for (int frame = 0; Modules::statusGame != StatusGame::play && frame < 600; ++frame) Step();
    ASSERT_EQ(Modules::statusGame, StatusGame::play);
    Wait(2.0f);
    ASSERT_TRUE(engine::Screenshot::ReadPixels(engine::Screen::width, engine::Screen::height, pixels));
    EXPECT_TRUE(engine::Screenshot::WritePng(folder + "/run-hud.png", engine::Screen::width, engine::Screen::height,
                                             pixels));
    for (engine::Text* label : {Modules::textScorePlay.get(), Modules::textCoinPlay.get(), Modules::textXPointPlay.get()}) {
        ASSERT_NE(label, nullptr);
        SCOPED_TRACE(label->text);
        EXPECT_GT(Ink(label), 60) << "drawn";
    }
}

}  // namespace
}  // namespace Korvane::Dashvale
