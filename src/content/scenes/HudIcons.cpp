#include "content/scenes/HudIcons.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <numbers>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Texture.h"

namespace Korvane::Dashvale {
namespace {

constexpr int kSize = 96;

using Shape = float (*)(glm::vec2 p);

float Segment(glm::vec2 p, glm::vec2 a, glm::vec2 b) {
    const glm::vec2 pa = p - a, ba = b - a;
    const float h = std::clamp(glm::dot(pa, ba) / glm::dot(ba, ba), 0.0f, 1.0f);
    return glm::length(pa - ba * h);
}

// Two chevrons pointing up: the boost of a head start. Units: the icon spans -1..1, y up.
float Chevrons(glm::vec2 p) {
    constexpr float kHalfWidth = 0.14f;
    float d = 1e9f;
    for (float lift : {0.38f, -0.22f}) {
        const glm::vec2 tip(0.0f, lift + 0.25f), left(-0.62f, lift - 0.32f), right(0.62f, lift - 0.32f);
        d = std::min({d, Segment(p, left, tip), Segment(p, tip, right)});
    }
    return d - kHalfWidth;
}

// A five-pointed star: the radius of its outline swings between the points and the notches.
float Star(glm::vec2 p) {
    constexpr float kOuter = 0.92f, kInner = 0.42f;
    const float sector = 2.0f * std::numbers::pi_v<float> / 5.0f;
    const float angle = std::atan2(p.x, p.y);
    const float t = std::abs(std::remainder(angle, sector)) / (sector / 2.0f);  // 0 at a point, 1 between
    return glm::length(p) - (kOuter + (kInner - kOuter) * t) * 0.9f;
}

// An arrow pointing left: a shaft and a head.
float Arrow(glm::vec2 p) {
    constexpr float kHalfWidth = 0.13f;
    const glm::vec2 tip(-0.78f, 0.0f);
    const float d = std::min({Segment(p, tip, {0.78f, 0.0f}), Segment(p, tip, {-0.25f, 0.5f}),
                              Segment(p, tip, {-0.25f, -0.5f})});
    return d - kHalfWidth;
}

// A key: a ring for the bow, a shaft to the lower right and two teeth below it.
float Key(glm::vec2 p) {
    constexpr float kHalfWidth = 0.17f;
    const glm::vec2 bow(-0.40f, 0.40f);
    const float ring = std::abs(glm::length(p - bow) - 0.32f) - kHalfWidth;
    const glm::vec2 shaftStart(-0.17f, 0.17f), shaftEnd(0.70f, -0.70f);
    float d = std::min(ring, Segment(p, shaftStart, shaftEnd) - kHalfWidth);
    for (float along : {0.55f, 0.80f}) {
        const glm::vec2 at = shaftStart + (shaftEnd - shaftStart) * along;
        d = std::min(d, Segment(p, at, at + glm::vec2(0.24f, 0.24f)) - kHalfWidth);
    }
    return d;
}

engine::Sprite Draw(Shape shape, glm::vec3 fill, glm::vec3 edge) {
    std::vector<uint8_t> rgba(static_cast<size_t>(kSize * kSize) * 4);
    const float pixel = 2.0f / kSize;
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const glm::vec2 p((static_cast<float>(x) + 0.5f) * pixel - 1.0f, 1.0f - (static_cast<float>(y) + 0.5f) * pixel);
            const float d = shape(p);
            const float cover = std::clamp(0.5f - d / pixel, 0.0f, 1.0f);
            // A darker rim a few pixels wide reads against any button colour.
            const float rim = std::clamp((d + 4.0f * pixel) / pixel + 0.5f, 0.0f, 1.0f);
            const glm::vec3 colour = glm::mix(fill, edge, rim);
            uint8_t* px = &rgba[static_cast<size_t>(y * kSize + x) * 4];
            for (int c = 0; c < 3; ++c) px[c] = static_cast<uint8_t>(colour[c] * 255.0f + 0.5f);
            px[3] = static_cast<uint8_t>(cover * 255.0f + 0.5f);
        }
    engine::Sprite sprite;
    sprite.texture = std::make_shared<engine::Texture>(kSize, kSize, rgba.data());
    return sprite;
}

}  // namespace

const engine::Sprite& HudIcons::HeadStart() {
    static const engine::Sprite sprite = Draw(Chevrons, {0.45f, 0.95f, 1.0f}, {0.05f, 0.25f, 0.45f});
    return sprite;
}

const engine::Sprite& HudIcons::ScoreBooster() {
    static const engine::Sprite sprite = Draw(Star, {1.0f, 0.86f, 0.25f}, {0.55f, 0.30f, 0.02f});
    return sprite;
}

}  // namespace Korvane::Dashvale

namespace Korvane::Dashvale {

const engine::Sprite& HudIcons::Key() {
    static const engine::Sprite sprite = Draw(::Korvane::Dashvale::Key, {1.0f, 0.82f, 0.22f}, {0.45f, 0.25f, 0.02f});
    return sprite;
}

const engine::Sprite& HudIcons::GuideArrow() {
    static const engine::Sprite sprite = Draw(Arrow, {1.0f, 1.0f, 1.0f}, {0.10f, 0.12f, 0.20f});
    return sprite;
}

}  // namespace Korvane::Dashvale
