/*
 * Draws quads through Renderer2D into a small hidden window, reads the pixels back and compares
 * chosen positions with the colours expected there. A GL test clears the target, queues quads
 * between Begin and End, and only then reads pixels and counters. The texture atlas is shared
 * between renderers, so its counters are compared with a value taken beforehand and not with fixed
 * numbers. The last test needs no window and checks the counting and clipping on the null device.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "GlWindowFixture.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/Renderer2D.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureAtlas.h"

using namespace engine;

namespace {

using Renderer2DGl = GlWindowFixture;

TEST_F(Renderer2DGl, ColouredQuadCoversExactlyItsPixels) {
    Renderer2D r2d;
    Clear(0, 0, 0);
    r2d.Begin(kWidth, kHeight);
    // Position 10, 20 and size 30 × 40 fill x 10..39 and y 20..59; the far edges at 40 and 60 are
    // already outside.
    r2d.DrawQuad({10, 20, 30, 40}, {1, 0, 0, 1});
    r2d.End();
    auto px = Read();
    EXPECT_EQ(At(px, 10, 20), glm::u8vec4(255, 0, 0, 255)) << "first pixel, bottom-left origin";
    EXPECT_EQ(At(px, 39, 59), glm::u8vec4(255, 0, 0, 255)) << "last pixel inside";
    // One pixel beyond each side: left, right, below and above. An error of one pixel in any
    // direction shows up here.
    for (auto [x, y] : {std::pair{9, 20}, {40, 20}, {10, 19}, {10, 60}})
        EXPECT_EQ(At(px, x, y), glm::u8vec4(0, 0, 0, 255)) << x << "," << y;
}

TEST_F(Renderer2DGl, TexturedQuadIsUprightTintedAndBlendedWithStraightAlpha) {
    // Two rows: red on top, blue below (the first row of the pixels is the top).
    const uint8_t pixels[] = {255, 0, 0, 255, 255, 0, 0, 255, 0, 0, 255, 255, 0, 0, 255, 255};
    Texture texture(2, 2, pixels);
    // Keeps the border between the two rows sharp when 2 pixels are stretched over 40; each row
    // then fills 20 screen pixels.
    texture.SetNearestFilter(true);
    Renderer2D r2d;
    Clear(0, 0, 0);
    r2d.Begin(kWidth, kHeight);
    r2d.DrawQuad({0, 0, 40, 40}, {1, 1, 1, 1}, &texture);
    r2d.DrawQuad({50, 0, 40, 40}, {1, 1, 1, 0.5f}, &texture);  // half transparent over black
    r2d.DrawQuad({0, 100, 20, 20}, {0, 1, 0, 1});              // untextured after textured
    r2d.End();
    auto px = Read();
    EXPECT_EQ(At(px, 20, 35), glm::u8vec4(255, 0, 0, 255));
    EXPECT_EQ(At(px, 20, 5), glm::u8vec4(0, 0, 255, 255));
    glm::u8vec4 half = At(px, 70, 35);
    // Straight alpha over black gives 255 × 0.5 = 127.5; the tolerance allows for rounding in the
    // driver.
    EXPECT_NEAR(half.r, 128, 2);
    EXPECT_EQ(half.g, 0);
    EXPECT_EQ(At(px, 10, 110), glm::u8vec4(0, 255, 0, 255));
    // The two quads with the same texture share a call, and the plain quad after them takes the
    // second.
    EXPECT_EQ(r2d.drawCallCount(), 2) << "one batch per texture run";
}

TEST_F(Renderer2DGl, RotationAndNestedClipRects) {
    Renderer2D r2d;
    Clear(0, 0, 0);
    r2d.Begin(kWidth, kHeight);
    // A 60 × 10 bar turned by 90° about its centre (40, 85) stands upright: x 35..45, y 55..115.
    r2d.DrawQuad({10, 80, 60, 10}, {1, 1, 1, 1}, nullptr, {0, 0, 1, 1}, 90.0f);
    r2d.PushClipRect({0, 0, 30, 30});
    r2d.PushClipRect({20, 20, 50, 50});  // intersected: 20..30 × 20..30
    // Covers far more than the clip, so that what remains shows the clip's own shape: the square
    // 20..30 on both axes.
    r2d.DrawQuad({0, 0, 96, 50}, {0, 1, 0, 1});
    r2d.PopClipRect();
    // After one pop the outer clip, 0..30, applies again, and this quad lies wholly beyond it.
    r2d.DrawQuad({80, 80, 10, 10}, {0, 0, 1, 1});  // outside the outer clip: dropped
    r2d.PopClipRect();
    r2d.End();
    auto px = Read();
    EXPECT_EQ(At(px, 40, 110), glm::u8vec4(255, 255, 255, 255));
    EXPECT_EQ(At(px, 15, 85), glm::u8vec4(0, 0, 0, 255)) << "the unrotated bar's end is empty";
    EXPECT_EQ(At(px, 25, 25), glm::u8vec4(0, 255, 0, 255));
    // This point is inside the outer clip only and the next inside the inner clip only; both stay
    // black if nested clips intersect.
    EXPECT_EQ(At(px, 15, 25), glm::u8vec4(0, 0, 0, 255));
    EXPECT_EQ(At(px, 25, 35), glm::u8vec4(0, 0, 0, 255));
    EXPECT_EQ(At(px, 85, 85), glm::u8vec4(0, 0, 0, 255));
    // Three quads were submitted; the one dropped by the clip is not counted.
    EXPECT_EQ(r2d.quadCount(), 2);
    EXPECT_EQ(r2d.drawCallCount(), 1) << "clipping cuts no batch";
}

std::unique_ptr<Texture> Solid(int w, int h, glm::u8vec4 c) {
    // Four bytes per pixel; the cast comes first so that the whole product is computed as size_t
    // and not as int.
    std::vector<uint8_t> px(static_cast<size_t>(w) * h * 4);
    for (size_t i = 0; i < px.size(); i += 4) px[i] = c.r, px[i + 1] = c.g, px[i + 2] = c.b, px[i + 3] = c.a;
    return std::make_unique<Texture>(w, h, px.data());
}

// Small pictures, plain quads and quads under a clip go in one draw; each quad still shows its
// own picture, magnified with bilinear filtering without taking colour from its neighbours in
// the atlas, and a picture that changes is shown changed.
TEST_F(Renderer2DGl, PicturesPlainAndClippedQuadsShareOneDrawThroughTheAtlas) {
    auto red = Solid(2, 2, {255, 0, 0, 255});
    auto green = Solid(3, 1, {0, 255, 0, 255});
    auto blue = Solid(1, 1, {0, 0, 255, 255});
    Renderer2D r2d;
    Clear(0, 0, 0);
    r2d.Begin(kWidth, kHeight);
    r2d.DrawQuad({0, 0, 30, 30}, {1, 1, 1, 1}, red.get());
    r2d.DrawQuad({30, 0, 30, 30}, {1, 1, 1, 1}, green.get());
    r2d.DrawQuad({60, 0, 30, 30}, {1, 1, 1, 1});
    r2d.PushClipRect({0, 40, 20, 20});
    r2d.DrawQuad({10, 50, 40, 40}, {1, 1, 1, 1}, blue.get());  // only 10..20 × 50..60 stays
    r2d.PopClipRect();
    r2d.End();
    EXPECT_EQ(r2d.drawCallCount(), 1);
    auto px = Read();
    // The edge columns matter most: with 2 picture pixels over 30 screen pixels, the centre of
    // column 0 falls at 0.5 × 2 / 30 = 0.03, nearer the edge than half a picture pixel, so
    // bilinear filtering reaches past the picture.
    for (int x : {0, 15, 29}) EXPECT_EQ(At(px, x, 15), glm::u8vec4(255, 0, 0, 255)) << x;
    for (int x : {30, 45, 59}) EXPECT_EQ(At(px, x, 0), glm::u8vec4(0, 255, 0, 255)) << x;
    EXPECT_EQ(At(px, 75, 29), glm::u8vec4(255, 255, 255, 255));
    EXPECT_EQ(At(px, 10, 50), glm::u8vec4(0, 0, 255, 255));
    EXPECT_EQ(At(px, 19, 59), glm::u8vec4(0, 0, 255, 255));
    for (auto [x, y] : {std::pair{9, 55}, {20, 55}, {15, 60}, {15, 49}})
        EXPECT_EQ(At(px, x, y), glm::u8vec4(0, 0, 0, 255)) << x << "," << y;

    // Taken after the first frame, when red has already been copied, so any increase would come
    // from drawing it again unchanged.
    const long uploads = TextureAtlas::Shared().uploads();
    r2d.Begin(kWidth, kHeight);
    r2d.DrawQuad({0, 0, 30, 30}, {1, 1, 1, 1}, red.get());
    r2d.End();
    EXPECT_EQ(TextureAtlas::Shared().uploads(), uploads) << "an unchanged picture is not copied again";
    const uint8_t yellow[16] = {255, 255, 0, 255, 255, 255, 0, 255, 255, 255, 0, 255, 255, 255, 0, 255};
    red->Update(2, 2, yellow);
    r2d.Begin(kWidth, kHeight);
    r2d.DrawQuad({0, 0, 30, 30}, {1, 1, 1, 1}, red.get());
    r2d.End();
    // The target was not cleared since the red frames, so a stale copy in the atlas would still
    // read red here.
    EXPECT_EQ(At(Read(), 15, 15), glm::u8vec4(255, 255, 0, 255));
}

// More pictures than the atlas holds in one frame: it starts over in the middle of the frame
// and every quad still shows its own picture.
TEST_F(Renderer2DGl, AFullAtlasStartsOverWithoutLosingAQuad) {
    // Owns the textures until the end of the test, since DrawQuad is handed only raw pointers and
    // the quads are pending until End.
    std::vector<std::unique_ptr<Texture>> pictures;
    // Red rises from 20 to 220 and green falls from 200 to 50, all within a byte, so each picture
    // has a colour of its own and a mix-up is visible.
    for (int i = 0; i < 6; ++i)
        pictures.push_back(
            Solid(400, 400, {static_cast<uint8_t>(40 * i + 20), static_cast<uint8_t>(200 - 30 * i), 7, 255}));
    const long resets = TextureAtlas::Shared().resets();
    Renderer2D r2d;
    Clear(0, 0, 0);
    r2d.Begin(kWidth, kHeight);
    // Six quads of 16 pixels fill the window's width of 96 exactly, side by side without overlap.
    for (int i = 0; i < 6; ++i) r2d.DrawQuad({i * 16.0f, 0, 16, 16}, {1, 1, 1, 1}, pictures[i].get());
    r2d.End();
    EXPECT_GT(TextureAtlas::Shared().resets(), resets);
    auto px = Read();
    // Samples the middle of each quad. A quad queued before the restart would show a later
    // picture's colour if its place were overwritten before it was drawn.
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(At(px, i * 16 + 8, 8), glm::u8vec4(40 * i + 20, 200 - 30 * i, 7, 255)) << i;
}

TEST(Renderer2DHeadless, CountsAndClipsWithoutAContext) {
    // Precondition for the whole test: with a real device active, the zero id and the zero draw
    // calls below would not hold.
    ASSERT_EQ(GraphicsDevice::Active().name(), "null");
    Texture texture(4, 4, nullptr);  // made and kept on the CPU
    EXPECT_EQ(texture.glId(), 0u);
    EXPECT_FALSE(Texture(0, 4, nullptr).width()) << "a bad size is refused";
    Renderer2D r2d;
    r2d.Begin(100, 100);
    r2d.PushClipRect({0, 0, 50, 50});
    r2d.DrawQuad({10, 10, 5, 5}, {1, 1, 1, 1}, &texture);
    r2d.DrawQuad({60, 60, 5, 5}, {1, 1, 1, 1});
    r2d.PopClipRect();
    r2d.End();
    // Only the first quad lies within the clip of 0..50; the one at 60 is dropped on the CPU,
    // without any context.
    EXPECT_EQ(r2d.quadCount(), 1);
    // Quads are still counted here, but nothing is submitted, so the two counters differ on the
    // null device.
    EXPECT_EQ(r2d.drawCallCount(), 0);
}

}  // namespace
