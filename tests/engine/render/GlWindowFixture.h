#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "engine/core/World.h"
#include "engine/render/Screenshot.h"
#include "engine/render/Window.h"
#include "engine/render/detail/Gl.h"
#include "support/GlDriver.h"

// A hidden window with a real GL ES 3 context (the offscreen EGL driver when nothing else is
// chosen), so tests read back real pixels. A machine without GL fails here, with SDL's reason.
class GlWindowFixture : public ::testing::Test {
  protected:
    static constexpr int kWidth = 96;
    static constexpr int kHeight = 160;

    void SetUp() override {
        DV_SKIP_WITHOUT_GL();
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        engine::Window::Options options;
        options.width = kWidth;
        options.height = kHeight;
        options.hidden = true;
        options.vsync = false;
        options.resizable = false;
        ASSERT_TRUE(window.Open(options)) << "no GL ES 3 context for the render tests: " << window.error();
        ASSERT_EQ(window.drawableWidth(), kWidth);
        ASSERT_EQ(window.drawableHeight(), kHeight);
    }

    std::vector<uint8_t> Read() {
        std::vector<uint8_t> rgba;
        EXPECT_TRUE(engine::Screenshot::ReadPixels(kWidth, kHeight, rgba));
        return rgba;
    }
    glm::u8vec4 At(const std::vector<uint8_t>& rgba, int x, int y) {
        return engine::Screenshot::PixelAt(rgba, kWidth, kHeight, x, y);
    }
    static void Clear(float r, float g, float b) {
        glViewport(0, 0, kWidth, kHeight);
        glClearColor(r, g, b, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }

    engine::World world;
    engine::Window window;
};
