/*
 * Draws the catalogue's heroes side by side into an offscreen target, saves the picture and then
 * judges it by its pixels: enough of them drawn in the middle of each place, almost none between
 * neighbours. ColumnOf links the two halves by repeating the camera's perspective in arithmetic,
 * so the scene and the checks must go on using the same distance, field of view and spacing.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "content/models/CharacterBuilder.h"
#include "content/models/CharacterCatalog.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screenshot.h"
#include "engine/render/Window.h"
#include "support/GlDriver.h"

using namespace Korvane::Dashvale;
using engine::GameObject;

namespace {

constexpr int kWidth = 980;
constexpr int kHeight = 360;
constexpr float kSpacing = 1.1f;
constexpr float kDistance = 5.6f;
constexpr float kFov = 30.0f;
const glm::vec4 kBackdrop{0.20f, 0.22f, 0.30f, 1.0f};

// Picture column of a point `x` across, on the plane the characters stand in.
int ColumnOf(float x) {
    // Half the width seen at that distance: 5.6 * tan(15°) * 980 / 360 is about 4.08. So x = 0
    // falls on column 490 and x = 1.1 on column 622.
    const float halfWidth = kDistance * std::tan(glm::radians(kFov * 0.5f)) * kWidth / kHeight;
    return static_cast<int>(std::lround((0.5f + 0.5f * x / halfWidth) * kWidth));
}

// The seven in a row facing the camera, drawn offscreen: each stands in its own place, apart
// from its neighbours. The picture is written to the build folder to be looked at.
TEST(CastScreenshot, TheSevenStandInARowEachInItsPlace) {
    DV_SKIP_WITHOUT_GL();
    // The last argument 0 keeps a driver already set in the environment. This must come before the
    // window opens, as SDL picks its driver when video starts.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    engine::World world;
    engine::Window window;
    engine::Window::Options options;
    // The hidden window is there for its GL context; the picture's size comes from the render
    // target.
    options.width = 64, options.height = 64, options.hidden = true, options.vsync = false,
    options.resizable = false;
    ASSERT_TRUE(window.Open(options)) << window.error();
    engine::Renderer renderer(world);
    engine::RenderSettings::Reset();
    engine::RenderSettings::backdropColor = kBackdrop;

    GameObject* cam = GameObject::Create("Camera");
    cam->tag = "MainCamera";
    cam->transform()->SetPosition({0.0f, 0.95f, -kDistance});
    cam->AddComponent<engine::Camera>()->fieldOfView = kFov;
    GameObject* sun = GameObject::Create("Sun");
    sun->transform()->SetEulerAngles({40.0f, 20.0f, 0.0f});
    sun->AddComponent<engine::Light>()->ambient = glm::vec3(0.45f);

    const auto heroes = CharacterCatalog::Heroes();
    for (size_t i = 0; i < heroes.size(); ++i) {
        GameObject* hero = CharacterBuilder::BuildHero(heroes[i].code);
        // Index 3 stands at 0, so seven heroes reach from -3.3 to 3.3. The pixel checks below use
        // the same expression to find each one's column.
        hero->transform()->SetPosition({(static_cast<float>(i) - 3.0f) * kSpacing, 0.0f, 0.0f});
        hero->transform()->SetEulerAngles({0.0f, 180.0f, 0.0f});
    }

    engine::RenderTarget target(kWidth, kHeight);
    renderer.SetTarget(&target);
    world.Step(1.0f / 60.0f);
    ASSERT_TRUE(target.Bind());
    std::vector<uint8_t> px;
    ASSERT_TRUE(engine::Screenshot::ReadPixels(kWidth, kHeight, px));
    engine::Screenshot::WritePng(std::string(DASHVALE_BINARY_DIR) + "/models_cast_lineup.png", kWidth,
                                 kHeight, px);
    engine::RenderTarget::BindWindow();
    renderer.SetTarget(nullptr);
    engine::RenderSettings::Reset();

    const glm::ivec3 back(glm::round(glm::vec3(kBackdrop) * 255.0f));
    auto drawn = [&](int x, int y) {
        const glm::ivec3 p(engine::Screenshot::PixelAt(px, kWidth, kHeight, x, y));
        // The three channel differences are added up, and a sum of 12 or less still counts as
        // backdrop.
        return std::abs(p.r - back.r) + std::abs(p.g - back.g) + std::abs(p.b - back.b) > 12;
    };
    auto countColumns = [&](int from, int to) {
        int n = 0;
        // Adds up drawn pixels, up to 360 for each column; columns outside the picture are left
        // out.
        for (int x = std::max(0, from); x < std::min(kWidth, to); ++x)
            for (int y = 0; y < kHeight; ++y) n += drawn(x, y);
        return n;
    };
    // With 622 - 490 = 132 columns to a place, the middle band is 33 columns to either side of the
    // centre. The gap runs from 52 to 79 columns after it, around the halfway point at 66.
    const int slot = ColumnOf(kSpacing) - ColumnOf(0.0f);
    for (size_t i = 0; i < heroes.size(); ++i) {
        const int centre = ColumnOf((static_cast<float>(i) - 3.0f) * kSpacing);
        EXPECT_GT(countColumns(centre - slot / 4, centre + slot / 4), 2500)
            << heroes[i].code << " is drawn in its slot";
        if (i + 1 < heroes.size()) {
            EXPECT_LT(countColumns(centre + slot * 2 / 5, centre + slot * 3 / 5), 40)
                << "a gap after " << heroes[i].code;
        }
    }
}

}  // namespace
