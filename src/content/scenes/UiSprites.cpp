/*
 * Draws white shapes into square textures, with the outline held in the alpha channel alone. A
 * distance function tells how far a pixel centre lies from the edge, Coverage turns that into
 * opacity, and Make writes it into the texture. Each picture is made on its first request and kept
 * in a function static, so callers share one sprite.
 */
#include "content/scenes/UiSprites.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/Texture.h"

namespace Korvane::Dashvale {
namespace {

constexpr int kRoundedSize = 48;
constexpr float kRadius = 18.0f;
constexpr int kCircleSize = 64;

// Coverage of a pixel by a shape given its signed distance (negative inside): a one-pixel
// soft edge, so corners are smooth without multisampling.
uint8_t Coverage(float distance) {
    return static_cast<uint8_t>(std::clamp(0.5f - distance, 0.0f, 1.0f) * 255.0f + 0.5f);
}

engine::Sprite Make(int size, float (*distance)(float, float, int), float border) {
    std::vector<uint8_t> rgba(static_cast<size_t>(size * size) * 4, 255);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            rgba[static_cast<size_t>(y * size + x) * 4 + 3] =
                Coverage(distance(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f, size));
    engine::Sprite sprite;
    sprite.texture = std::make_shared<engine::Texture>(size, size, rgba.data());
    sprite.border = glm::vec4(border);
    return sprite;
}

// Folds the pixel into one quarter and measures from the centre of the corner arc. At size 48 that
// centre is 24 - 18 = 6 from the middle, so pixel (0, 0) has qx = qy = 17.5 and a distance of
// about 6.75: fully clear.
float RoundedDistance(float x, float y, int size) {
    const float half = static_cast<float>(size) * 0.5f;
    const float qx = std::abs(x - half) - (half - kRadius);
    const float qy = std::abs(y - half) - (half - kRadius);
    const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
    return outside + std::min(std::max(qx, qy), 0.0f) - kRadius;
}

float CircleDistance(float x, float y, int size) {
    const float half = static_cast<float>(size) * 0.5f;
    return std::hypot(x - half, y - half) - (half - 1.0f);
}

}  // namespace

const engine::Sprite& UiSprites::Rounded() {
    // The border of 20 covers the 18 pixel arc and leaves 48 - 40 = 8 pixels to stretch.
    static const engine::Sprite sprite = Make(kRoundedSize, RoundedDistance, kRadius + 2.0f);
    return sprite;
}

const engine::Sprite& UiSprites::Circle() {
    static const engine::Sprite sprite = Make(kCircleSize, CircleDistance, 0.0f);
    return sprite;
}

}  // namespace Korvane::Dashvale
