#pragma once
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "engine/render/Screenshot.h"
#include "engine/ui/Text.h"
#include "support/GlDriver.h"

namespace scenetest {

// The real game drawn offscreen: each picture is read back into `pixels` and kept as
// <name>.png in the build folder's "screenshots", out of the source tree.
class ShotFixture : public GameFixture {
  protected:
    void SetUp() override {
        DV_SKIP_WITHOUT_GL();
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        GameFixture::SetUp();
        std::filesystem::create_directories(folder);
    }
    Korvane::Dashvale::GameHost::Options HostOptions() override {
        Korvane::Dashvale::GameHost::Options options = GameFixture::HostOptions();
        options.render = true;
        options.hiddenWindow = true;
        options.vsync = false;
        return options;
    }
    // Reads what the last frame drew and keeps it as `name`.png.
    void Shoot(const std::string& name) {
        ASSERT_TRUE(engine::Screenshot::ReadPixels(engine::Screen::width, engine::Screen::height, pixels));
        EXPECT_TRUE(engine::Screenshot::WritePng(folder + "/" + name + ".png", engine::Screen::width,
                                                 engine::Screen::height, pixels));
    }
    glm::ivec3 At(int x, int y) const {
        return glm::ivec3(
            engine::Screenshot::PixelAt(pixels, engine::Screen::width, engine::Screen::height, x, y));
    }
    // Pixels of a screen rectangle that stand out from `background`: the ink of a label.
    int Ink(glm::vec4 rect, glm::ivec3 background) const {
        int ink = 0;
        for (int y = static_cast<int>(rect.y); y < static_cast<int>(rect.y + rect.w); ++y)
            for (int x = static_cast<int>(rect.x); x < static_cast<int>(rect.x + rect.z); ++x) {
                const glm::ivec3 d = glm::abs(At(x, y) - background);
                if (d.r + d.g + d.b > 120) ++ink;
            }
        return ink;
    }
    // The ink of a label against the colour at its rectangle's corner.
    int Ink(engine::Text* label) const {
        const glm::vec4 r = label->rectTransform()->screenRect();
        return Ink(r, At(static_cast<int>(r.x) + 1, static_cast<int>(r.y) + 1));
    }

    std::string folder = std::string(DASHVALE_BINARY_DIR) + "/screenshots";
    std::vector<uint8_t> pixels;
};

}  // namespace scenetest
