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

// A run with a mission under way, a challenge letter just taken and a reward popping up, drawn
// offscreen and kept as "mission-panels.png" in the build folder's "screenshots".
class MissionPanelsScreenshot : public scenetest::GameFixture {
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
    // Pixels of a label's rectangle far from the colour at its corner: the text's ink.
    int Ink(engine::Text* label) const {
        const glm::vec4 r = label->rectTransform()->screenRect();
        const glm::ivec3 back = At(static_cast<int>(r.x) + 1, static_cast<int>(r.y) + 1);
        int ink = 0;
        for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.w); ++y)
            for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.z); ++x) {
                const glm::ivec3 d = glm::abs(At(x, y) - back);
                if (d.r + d.g + d.b > 120) ++ink;
            }
        return ink;
    }
    glm::ivec3 At(int x, int y) const {
        return glm::ivec3(engine::Screenshot::PixelAt(pixels, engine::Screen::width, engine::Screen::height, x, y));
    }
    engine::Text* Label(const Modules::SceneRef& panel, const char* path) const {
        engine::GameObject* child = panel ? panel->FindChild(path) : nullptr;
        return child ? child->GetComponent<engine::Text>() : nullptr;
    }

    std::string folder = std::string(DASHVALE_BINARY_DIR) + "/screenshots";
    std::vector<uint8_t> pixels;
};

TEST_F(MissionPanelsScreenshot, TheMissionCountTheLettersAndTheRewardAreDrawnLegibly) {
    LaunchToMenu();
    Modules::gameGuide = "NO";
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
    ASSERT_TRUE(engine::Screenshot::ReadPixels(engine::Screen::width, engine::Screen::height, pixels));
    EXPECT_TRUE(engine::Screenshot::WritePng(folder + "/mission-panels.png", engine::Screen::width,
                                             engine::Screen::height, pixels));
    for (engine::Text* label : {Label(Modules::panelMissions, "TextMissions"),
                                      Label(Modules::panelBonus, "Content/TextValue"),
                                      Label(Modules::panelBonus, "Content/TextTitle")}) {
        ASSERT_NE(label, nullptr);
        SCOPED_TRACE(label->text);
        EXPECT_GT(Ink(label), 60) << "drawn";
    }
    int letterInk = 0;
    for (const auto& letter : Modules::panelChallenge->FindChild("Content")->children())
        if (letter->activeSelf()) letterInk += Ink(letter->GetComponent<engine::Text>());
    EXPECT_GT(letterInk, 4 * 40) << "four letters drawn";
}

}  // namespace
}  // namespace Korvane::Dashvale
