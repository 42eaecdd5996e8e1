/*
 * Draws a small set of cartoon faces in memory and hands them out as PNG bytes. Png draws the
 * whole set on its first call: Draw colours each pixel through Face or the band, and the encoder
 * passes its output to Append, which collects it in a string. Later calls only index that stored
 * set.
 */
#include "sandbox/AvatarPictures.h"

#include <array>
#include <cstdint>
#include <vector>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include <stb/stb_image_write.h>

namespace Sandbox {
namespace {

struct Rgb {
    std::uint8_t r, g, b;
};

constexpr Rgb kBackgrounds[AvatarPictures::kCount] = {
    {60, 120, 220}, {220, 80, 90}, {70, 170, 100}, {200, 150, 40}};
constexpr Rgb kHair[AvatarPictures::kCount] = {{50, 30, 20}, {240, 200, 80}, {20, 20, 20}, {150, 60, 20}};
constexpr Rgb kSkin{240, 200, 160};
constexpr Rgb kEye{30, 30, 40};
constexpr Rgb kBand{250, 250, 250};

bool Inside(int x, int y, int cx, int cy, int radius) {
    return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= radius * radius;
}

// The colour at (x, y), y from the bottom, inside the 128 × 128 face square.
Rgb Face(int n, int x, int y) {
    // The order of the tests layers the drawing: eyes and mouth lie inside the head circle, so
    // they must be tested before it. Here n counts from 0, unlike in Png.
    if (Inside(x, y, 48, 74, 9) || Inside(x, y, 80, 74, 9)) return kEye;
    if (y > 40 && y < 50 && x > 44 && x < 84) return kEye;  // the mouth
    if (Inside(x, y, 64, 64, 44)) return y > 92 ? kHair[n] : kSkin;
    return kBackgrounds[n];
}

void Append(void* context, void* data, int size) {
    auto* out = static_cast<std::string*>(context);
    out->append(static_cast<const char*>(data), static_cast<size_t>(size));
}

std::string Draw(int n) {
    constexpr int side = AvatarPictures::kSide;
    std::vector<std::uint8_t> rgba(static_cast<size_t>(side) * side * 4);
    for (int row = 0; row < side; ++row) {
        // Row 0 is y = 159 and row 32 is y = 127, so the top 32 rows hold only the band.
        const int y = side - 1 - row;  // rows of the file run top to bottom
        for (int x = 0; x < side; ++x) {
            const Rgb c = (x < 128 && y < 128) ? Face(n, x, y) : kBand;
            std::uint8_t* p = &rgba[(static_cast<size_t>(row) * side + x) * 4];
            p[0] = c.r;
            p[1] = c.g;
            p[2] = c.b;
            p[3] = 255;
        }
    }
    std::string png;
    stbi_write_png_to_func(&Append, &png, side, side, 4, rgba.data(), side * 4);
    return png;
}

}  // namespace

const std::string& AvatarPictures::Png(int n) {
    // A function-local static is initialised once even when threads race to it, and the returned
    // references stay valid until the program exits.
    static const std::array<std::string, kCount> pictures = [] {
        std::array<std::string, kCount> all;
        for (int i = 0; i < kCount; ++i) all[static_cast<size_t>(i)] = Draw(i);
        return all;
    }();
    static const std::string none;
    // Png(1) reads index 0; Png(0) and Png(5) give the empty text.
    return n >= 1 && n <= kCount ? pictures[static_cast<size_t>(n - 1)] : none;
}

std::string AvatarPictures::Path(int n) {
    return std::string(kPathPrefix) + std::to_string(n) + ".png";
}

}  // namespace Sandbox
