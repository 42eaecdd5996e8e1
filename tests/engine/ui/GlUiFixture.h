#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "engine/core/Input.h"
#include "engine/core/World.h"
#include "engine/render/Screenshot.h"
#include "engine/render/Window.h"
#include "support/GlDriver.h"

// A hidden window with a real GL ES 3 context (the offscreen EGL driver unless SDL_VIDEODRIVER
// says otherwise), so interface tests can read back the pixels they drew.
template <int W, int H>
class GlUiFixture : public ::testing::Test {
  protected:
    static constexpr int kWidth = W, kHeight = H;

    void SetUp() override {
        DV_SKIP_WITHOUT_GL();
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        engine::Window::Options options;
        options.width = W;
        options.height = H;
        options.hidden = true;
        options.vsync = false;
        options.resizable = false;
        ASSERT_TRUE(window.Open(options)) << "no GL ES 3 context: " << window.error();
        ASSERT_EQ(engine::Screen::width, W);
        ASSERT_EQ(engine::Screen::height, H);
    }
    void Read() { ASSERT_TRUE(engine::Screenshot::ReadPixels(W, H, pixels)); }
    glm::u8vec4 At(int x, int y) const { return engine::Screenshot::PixelAt(pixels, W, H, x, y); }

    engine::World world;
    engine::Window window;
    std::vector<uint8_t> pixels;
};
