/*
 * Draws small interface trees through GL and checks single pixels of the picture. A test makes its
 * UIRenderer on the world, lays out boxes under the canvas made in SetUp, then calls Frame, which
 * clears the window, steps the world and reads the pixels back. The renderer is not called
 * directly: drawing happens inside the world's step, so it must exist before Frame.
 */
#include <gtest/gtest.h>

#include <memory>

#include "GlUiFixture.h"
#include "engine/core/GameObject.h"
#include "engine/render/Texture.h"
#include "engine/render/detail/Gl.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIRenderer.h"

using namespace engine;

namespace {

// Interface drawn on its own (no 3D renderer) into a 200 × 200 window, one canvas unit a pixel.
class UiPixels : public GlUiFixture<200, 200> {
  protected:
    void SetUp() override {
        GlUiFixture::SetUp();
        // A fatal assertion in the base SetUp only leaves that function, so without this check the
        // canvas would be built on a fixture that is not ready.
        if (HasFatalFailure()) return;
        canvas = GameObject::Create("Canvas")->AddComponent<Canvas>();
        canvas->scaleMode = Canvas::ScaleMode::ConstantPixelSize;
    }
    // Takes rect as x, y, width, height. With anchors and pivot at zero the position is the lower
    // left corner, counted from the parent's lower left corner; without a parent the box hangs on
    // the canvas.
    Image* Box(const char* name, glm::vec4 rect, glm::vec4 color, GameObject* parent = nullptr) {
        auto* go = GameObject::Create(name, parent ? parent : canvas->gameObject());
        auto* rt = go->AddComponent<RectTransform>();
        rt->anchorMin = rt->anchorMax = rt->pivot = glm::vec2(0.0f);
        rt->anchoredPosition = {rect.x, rect.y};
        rt->sizeDelta = {rect.z, rect.w};
        auto* image = go->AddComponent<Image>();
        image->color = color;
        return image;
    }
    void Frame() {
        glViewport(0, 0, kWidth, kHeight);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        // The step draws, so the clear has to come before it and the read after it.
        world.Step(1.0f / 60.0f);
        Read();
    }
    bool Lit(int x, int y) { return At(x, y).r > 200; }

    Canvas* canvas = nullptr;
};

TEST_F(UiPixels, FilledImagesMasksAndGroupAlpha) {
    UIRenderer ui(world);
    Image* radial = Box("Timer", {10, 10, 80, 80}, {1, 1, 1, 1});
    radial->type = Image::Type::Filled;
    radial->fillMethod = Image::FillMethod::Radial360;
    radial->fillOrigin = Image::RadialTop;
    radial->fillAmount = 0.25f;  // clockwise from the top: the upper right quarter
    Image* bar = Box("Bar", {110, 10, 80, 80}, {1, 1, 1, 1});
    bar->type = Image::Type::Filled;
    bar->fillAmount = 0.5f;
    Image* viewport = Box("Viewport", {10, 110, 80, 80}, {0, 0, 0, 0});
    viewport->gameObject()->AddComponent<RectMask2D>();
    // Spans x from -30 to 130 in the window, of which the mask leaves 10 to 90: x = 5 and x = 95
    // lie inside this box yet must stay dark.
    Box("Wide", {-40, 10, 160, 60}, {1, 0, 0, 1}, viewport->gameObject());
    Image* faded = Box("Faded", {110, 110, 80, 80}, {1, 1, 1, 1});
    faded->gameObject()->AddComponent<CanvasGroup>()->alpha = 0.5f;
    Frame();

    EXPECT_TRUE(Lit(70, 70));
    EXPECT_FALSE(Lit(30, 70));
    EXPECT_FALSE(Lit(30, 30));
    EXPECT_FALSE(Lit(70, 30));
    EXPECT_TRUE(Lit(130, 50));
    EXPECT_FALSE(Lit(170, 50));
    EXPECT_TRUE(Lit(50, 150)) << "inside the mask";
    EXPECT_FALSE(Lit(5, 150)) << "clipped by the mask";
    EXPECT_FALSE(Lit(95, 150)) << "clipped by the mask";
    EXPECT_NEAR(At(150, 150).g, 128, 3) << "half the group's alpha";

    radial->fillAmount = 0.75f;  // all but the upper left quarter
    radial->fillClockwise = false;
    bar->fillOrigin = Image::Right;
    Frame();
    EXPECT_FALSE(Lit(70, 70)) << "counter-clockwise from the top leaves the upper right";
    EXPECT_TRUE(Lit(30, 70));
    EXPECT_TRUE(Lit(30, 30));
    EXPECT_TRUE(Lit(70, 30));
    EXPECT_FALSE(Lit(130, 50));
    EXPECT_TRUE(Lit(170, 50));
}

TEST_F(UiPixels, SpritesSliceAndKeepTheirAspect) {
    UIRenderer ui(world);
    // A 4 × 4 picture: red border one pixel wide around a green middle.
    std::vector<uint8_t> rgba(4 * 4 * 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) {
            const bool edge = x == 0 || y == 0 || x == 3 || y == 3;
            uint8_t* p = &rgba[(y * 4 + x) * 4];
            p[0] = edge ? 255 : 0;
            p[1] = edge ? 0 : 255;
            p[2] = 0;
            p[3] = 255;
        }
    auto texture = std::make_shared<Texture>(4, 4, rgba.data());
    // Blending between texels would mix red and green near the edges and spoil the colour checks.
    texture->SetNearestFilter(true);
    Image* panel = Box("Panel", {10, 10, 180, 80}, {1, 1, 1, 1});
    panel->sprite.texture = texture;
    panel->sprite.border = {1, 1, 1, 1};
    panel->type = Image::Type::Sliced;
    Image* icon = Box("Icon", {10, 110, 180, 80}, {1, 1, 1, 1});
    icon->sprite.texture = texture;
    icon->preserveAspect = true;
    Frame();
    // Sliced: the border stays one pixel wide however large the panel is.
    EXPECT_GT(At(10, 50).r, 200);
    // Stretched whole, the border would be 180 / 4 = 45 pixels wide and x = 12 still red.
    EXPECT_GT(At(12, 50).g, 200);
    EXPECT_GT(At(100, 50).g, 200);
    EXPECT_GT(At(189, 50).r, 200);
    // Preserved aspect: an 80 × 80 square in the middle of the 180 × 80 box.
    EXPECT_EQ(At(40, 150).r + At(40, 150).g, 0);
    // The square starts at 10 + (180 - 80) / 2 = 60 and each texel covers 20 pixels, so x = 60 is
    // red border and x = 100 green middle.
    EXPECT_GT(At(100, 150).g, 200);
    EXPECT_GT(At(60, 150).r, 200);
}

}  // namespace
