/*
 * Checks the HUD's item pictures by their silhouettes and writes them all to one sheet for
 * viewing. Each picture is reduced to a mask of drawn pixels, and the masks are then measured for
 * coverage, for likeness to a disc and for likeness to one another. Colour plays no part in the
 * checks, so two items with the same outline fail even when they are painted differently.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "content/scenes/HudIcons.h"
#include "engine/render/Screenshot.h"
#include "engine/render/Texture.h"

namespace Korvane::Dashvale {
namespace {

// Which pixels of a picture are drawn (alpha over one half).
std::vector<bool> Mask(const engine::Sprite& sprite) {
    // Four bytes per pixel with alpha last, so pixel i has its alpha at i * 4 + 3. An alpha of 127
    // counts as clear and 128 as drawn.
    const std::vector<uint8_t>& rgba = sprite.texture->pixels();
    std::vector<bool> mask(rgba.size() / 4);
    for (size_t i = 0; i < mask.size(); ++i) mask[i] = rgba[i * 4 + 3] > 127;
    return mask;
}

// The drawn fraction from 0 to 1; the mask must not be empty, as its size is the divisor.
double Share(const std::vector<bool>& mask) {
    size_t on = 0;
    for (bool b : mask) on += b;
    return static_cast<double>(on) / static_cast<double>(mask.size());
}

// The fraction of positions where the masks disagree. Both must have the same length, because b is
// indexed by a's positions.
double Differing(const std::vector<bool>& a, const std::vector<bool>& b) {
    size_t differ = 0;
    for (size_t i = 0; i < a.size(); ++i) differ += a[i] != b[i];
    return static_cast<double>(differ) / static_cast<double>(a.size());
}

// The best-matching plain disc centred on the picture: how far the picture is from one.
double FromAnyDisc(const std::vector<bool>& mask, int size) {
    // Tries each whole radius from 4 to half the size and keeps the smallest difference, so 0
    // means an exact disc. Adding 0.5 measures from pixel centres: at size 64 the middle is 32,
    // and pixels 31 and 32 both lie half a pixel from it.
    double best = 1.0;
    for (int r = 4; r <= size / 2; ++r) {
        std::vector<bool> disc(mask.size());
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x)
                disc[static_cast<size_t>(y * size + x)] =
                    std::hypot(x + 0.5 - size / 2.0, y + 0.5 - size / 2.0) < r;
        best = std::min(best, Differing(mask, disc));
    }
    return best;
}

// The power-up timers and item buttons show their items, each a picture of its own: not a
// plain disc, not another item's shape, and drawn with transparent corners.
TEST(HudIcons, EveryItemHasAPictureOfItsOwn) {
    const struct {
        const char* name;
        const engine::Sprite& sprite;
    } icons[] = {{"magnet", HudIcons::Magnet()},
                 {"jetpack", HudIcons::Jetpack()},
                 {"multiplier", HudIcons::Multiplier()},
                 {"sneakers", HudIcons::Sneakers()},
                 {"hoverboard", HudIcons::Hoverboard()},
                 {"hoverbike", HudIcons::Hoverbike()},
                 {"mystery box", HudIcons::MysteryBox()},
                 {"head start", HudIcons::HeadStart()},
                 {"score booster", HudIcons::ScoreBooster()}};
    std::vector<std::vector<bool>> masks;
    for (const auto& icon : icons) {
        ASSERT_TRUE(icon.sprite.texture) << icon.name;
        const int size = icon.sprite.texture->width();
        // FromAnyDisc takes a single size for both directions, so the picture must be square.
        ASSERT_EQ(icon.sprite.texture->height(), size) << icon.name;
        masks.push_back(Mask(icon.sprite));
        const std::vector<bool>& mask = masks.back();
        // For a picture of 100 by 100 these limits allow more than 1200 and fewer than 7500 drawn
        // pixels.
        EXPECT_GT(Share(mask), 0.12) << icon.name << " fills too little to read";
        EXPECT_LT(Share(mask), 0.75) << icon.name << " is a filled square";
        EXPECT_FALSE(mask.front() || mask.back()) << icon.name << ": the corners stay clear";
        EXPECT_GT(FromAnyDisc(mask, size), 0.08) << icon.name << " is only a disc";
    }
    // Starting j after i compares each pair once and never a picture with itself.
    for (size_t i = 0; i < masks.size(); ++i)
        for (size_t j = i + 1; j < masks.size(); ++j)
            EXPECT_GT(Differing(masks[i], masks[j]), 0.08)
                << icons[i].name << " looks like " << icons[j].name;

    // A sheet of them on the timers' dark panel colour, for people to look at.
    const int size = icons[0].sprite.texture->width(), columns = 3;
    // Nine pictures fill three rows of three; picture 5 lands in row 5 / 3 = 1, column 5 % 3 = 2.
    const int width = size * columns, height = size * 3;
    std::vector<uint8_t> sheet(static_cast<size_t>(width * height) * 4);
    for (int i = 0; i < 9; ++i)
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                const uint8_t* src =
                    &icons[i].sprite.texture->pixels()[static_cast<size_t>(y * size + x) * 4];
                // With pictures of 64 the sheet is 192 wide, so picture 5 starts at pixel (1 * 64)
                // * 192 + 2 * 64 = 12416, or byte 49664.
                uint8_t* dst = &sheet[static_cast<size_t>(((i / columns) * size + y) * width +
                                                          (i % columns) * size + x) *
                                      4];
                const float a = src[3] / 255.0f;
                const uint8_t back[3] = {13, 18, 36};
                // Mixes the picture over the panel colour by its alpha; adding 0.5 makes the cast
                // round to nearest instead of down.
                for (int c = 0; c < 3; ++c)
                    dst[c] = static_cast<uint8_t>(src[c] * a + back[c] * (1.0f - a) + 0.5f);
                dst[3] = 255;
            }
    const std::string folder = std::string(DASHVALE_BINARY_DIR) + "/screenshots";
    std::filesystem::create_directories(folder);
    EXPECT_TRUE(engine::Screenshot::WritePng(folder + "/hud-icons.png", width, height, sheet));
}

}  // namespace
}  // namespace Korvane::Dashvale
