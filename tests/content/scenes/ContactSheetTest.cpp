#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "ShotFixture.h"
#include "content/autopilot/Autopilot.h"
#include "content/models/BalloonBuilder.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screenshot.h"
#include "game/ItemInformation.h"
#include "game/TerrainController.h"

namespace Korvane::Dashvale {
namespace {

// Contact sheets of the run as a player sees it: a grid of frames, each a quarter of the screen
// across, kept as contact-<name>.png in the build folder's "screenshots" (with one full-size
// frame of each theme as theme-<name>.png). The world steps without drawing between the frames,
// so a two-minute run costs little more than its headless run.
class ContactSheet : public scenetest::ShotFixture {
  protected:
    static constexpr int kColumns = 4, kRows = 3, kShrink = 4;

    GameHost::Options HostOptions() override {
        GameHost::Options options = ShotFixture::HostOptions();
        options.seed = 6;  // a seed whose three runs last the two minutes: the sheets are full
        return options;
    }
    void SetUp() override {
        ShotFixture::SetUp();
        if (IsSkipped()) return;
        sheetWidth = kColumns * engine::Screen::width / kShrink;
        sheetHeight = kRows * engine::Screen::height / kShrink;
        sheet.assign(static_cast<size_t>(sheetWidth * sheetHeight) * 4, 0);
    }

    // The menu's track rebuilt in `theme`, as if the last run had ended at its start; then a run.
    void RunInTheme(int theme) {
        LaunchToMenu();
        if (HasFatalFailure()) return;
        Modules::indexTypeTerrain = theme;
        Modules::indexRunTerrain = 0;
        Modules::pointRunTerrain = 0.0f;
        Modules::listCodeTerrain.clear();
        TrackOf()->ResetTerrain();
        Modules::gameGuide = "NO";
        Modules::totalSkis = 40;
        PressKey(engine::KeyCode::Return);
        Wait(2.0f);
        ASSERT_EQ(Modules::statusGame, StatusGame::play);
    }
    static TerrainController* TrackOf() {
        engine::Camera* camera = engine::Camera::main();
        return camera ? camera->GetComponent<TerrainController>() : nullptr;
    }
    // Steps `seconds` with the autopilot steering and nothing drawn.
    void Drive(float seconds) {
        host->renderer()->drawing = false;
        for (float t = 0.0f; t < seconds && Autopilot::RunOn(); t += kDt) {
            pilot.BeforeFrame(kDt);
            Step();
        }
        host->renderer()->drawing = true;
    }
    // Draws one frame and puts it, shrunk, into cell `index` of the sheet.
    void Frame(int index) {
        pilot.BeforeFrame(kDt);
        Step();
        ASSERT_TRUE(engine::Screenshot::ReadPixels(engine::Screen::width, engine::Screen::height, pixels));
        const int cellW = engine::Screen::width / kShrink, cellH = engine::Screen::height / kShrink;
        // Rows run the same way in the frame and in the sheet; the first cell is the top-left one.
        const int x0 = (index % kColumns) * cellW, y0 = (index / kColumns) * cellH;
        for (int y = 0; y < cellH; ++y)
            for (int x = 0; x < cellW; ++x) {
                glm::ivec4 sum(0);
                for (int dy = 0; dy < kShrink; ++dy)
                    for (int dx = 0; dx < kShrink; ++dx) {
                        const size_t i = (static_cast<size_t>((y * kShrink + dy) * engine::Screen::width) +
                                          static_cast<size_t>(x * kShrink + dx)) *
                                         4;
                        sum += glm::ivec4(pixels[i], pixels[i + 1], pixels[i + 2], pixels[i + 3]);
                    }
                uint8_t* out = &sheet[(static_cast<size_t>((y0 + y) * sheetWidth + x0 + x)) * 4];
                for (int c = 0; c < 4; ++c) out[c] = static_cast<uint8_t>(sum[c] / (kShrink * kShrink));
            }
    }
    void WriteSheet(const std::string& name) {
        EXPECT_TRUE(engine::Screenshot::WritePng(folder + "/contact-" + name + ".png", sheetWidth,
                                                 sheetHeight, sheet));
    }
    // The sky just under the top edge, between the pause button and the counters.
    glm::ivec3 Sky() const { return At(150, engine::Screen::height - 6); }

    Autopilot pilot;
    std::vector<uint8_t> sheet;
    int sheetWidth = 0, sheetHeight = 0;
};

TEST_F(ContactSheet, TwoMinutesInEachTheme) {
    const struct {
        int index;
        const char* name;
        glm::ivec3 sky;
    } themes[] = {{0, "saffron-street", {0x86, 0xC6, 0xEE}},
                  {1, "cobalt-yard", {0xE0, 0x89, 0x6A}},
                  {2, "glowmarket", {0x0A, 0x09, 0x20}}};
    for (const auto& theme : themes) {
        SCOPED_TRACE(theme.name);
        RunInTheme(theme.index);
        if (HasFatalFailure()) return;
        glm::ivec3 sky(0);
        for (int i = 0; i < kColumns * kRows && Autopilot::RunOn(); ++i) {
            Drive(i == 0 ? 4.0f : 10.0f);
            Frame(i);
            if (i == 0) {  // still in the theme the run started in
                sky = Sky();
                Shoot(std::string("theme-") + theme.name);
            }
        }
        WriteSheet(theme.name);
        const glm::ivec3 d = glm::abs(sky - theme.sky);
        EXPECT_LT(d.r + d.g + d.b, 30) << "the theme's own sky: " << sky.r << "," << sky.g << "," << sky.b;
        pilot.Stop();
        host.reset();
    }
}

TEST_F(ContactSheet, TheBalloonFlight) {
    RunInTheme(0);
    if (HasFatalFailure()) return;
    Drive(3.0f);
    engine::GameObject* pickup = engine::GameObject::Create("SheetBalloon");
    pickup->transform()->SetPosition(Modules::mainCharacter->transform()->position());
    auto* box = pickup->AddComponent<engine::BoxCollider>();
    box->isTrigger = true;
    box->size = {1.5f, 2.0f, 1.5f};
    box->center = {0.0f, 1.0f, 0.0f};
    pickup->AddComponent<ItemInformation>()->typeItem = TypeItems::balloon;
    BalloonBuilder::Build(pickup);
    for (int i = 0; i < kColumns * kRows; ++i) {
        Drive(i == 0 ? 0.3f : 0.8f);
        Frame(i);
        if (i == 5) Shoot("balloon-top");
    }
    WriteSheet("balloon");
    EXPECT_NE(TrackOf()->indexScenesNow, 0) << "the flight took the run to another theme";
}

}  // namespace
}  // namespace Korvane::Dashvale
