#include "content/scenes/HudIcons.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <glm/glm.hpp>
#include <initializer_list>
#include <memory>
#include <numbers>
#include <vector>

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

// The distance to a line drawn through `points` in order.
float Stroke(glm::vec2 p, std::initializer_list<glm::vec2> points) {
    float d = 1e9f;
    for (const glm::vec2* a = points.begin(); a + 1 < points.end(); ++a)
        d = std::min(d, Segment(p, a[0], a[1]));
    return d;
}

// Two chevrons pointing up: the boost of a head start. Units: the icon spans -1..1, y up.
float Chevrons(glm::vec2 p) {
    constexpr float kHalfWidth = 0.14f;
    float d = 1e9f;
    for (float lift : {0.38f, -0.22f}) {
        const glm::vec2 tip(0.0f, lift + 0.25f), left(-0.62f, lift - 0.32f), right(0.62f, lift - 0.32f);
        d = std::min(d, Stroke(p, {left, tip, right}));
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
    const float d = std::min(
        {Segment(p, tip, {0.78f, 0.0f}), Segment(p, tip, {-0.25f, 0.5f}), Segment(p, tip, {-0.25f, -0.5f})});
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

float Box(glm::vec2 p, glm::vec2 centre, glm::vec2 half, float round = 0.0f) {
    const glm::vec2 q = glm::abs(p - centre) - half + glm::vec2(round);
    return glm::length(glm::max(q, glm::vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - round;
}

float Disc(glm::vec2 p, glm::vec2 centre, float radius) {
    return glm::length(p - centre) - radius;
}

glm::vec2 Turned(glm::vec2 p, float degrees) {
    const float a = glm::radians(degrees), c = std::cos(a), s = std::sin(a);
    return {c * p.x + s * p.y, -s * p.x + c * p.y};
}

// A horseshoe magnet, open side up: a half ring and two legs.
float MagnetBody(glm::vec2 p) {
    constexpr float kRadius = 0.5f, kHalfWidth = 0.2f;
    const glm::vec2 q = p - glm::vec2(0.0f, -0.05f);
    const float ring = q.y < 0.0f ? std::abs(glm::length(q) - kRadius) - kHalfWidth : 1e9f;
    const float legs =
        std::min(Box(p, {-kRadius, 0.25f}, {kHalfWidth, 0.3f}), Box(p, {kRadius, 0.25f}, {kHalfWidth, 0.3f}));
    return std::min(ring, legs);
}
// The poles at the tips of the legs.
float MagnetPoles(glm::vec2 p) {
    return std::min(Box(p, {-0.5f, 0.62f}, {0.2f, 0.14f}), Box(p, {0.5f, 0.62f}, {0.2f, 0.14f}));
}

// Two tanks side by side on a strap.
float JetpackTanks(glm::vec2 p) {
    return std::min({Box(p, {-0.3f, 0.2f}, {0.22f, 0.5f}, 0.2f), Box(p, {0.3f, 0.2f}, {0.22f, 0.5f}, 0.2f),
                     Box(p, {0.0f, 0.3f}, {0.32f, 0.1f})});
}
// Flames under the tanks: drops pointing down.
float JetpackFlames(glm::vec2 p) {
    float d = 1e9f;
    for (float x : {-0.3f, 0.3f}) {
        // A flame: a round top narrowing to a point below it.
        const glm::vec2 q = p - glm::vec2(x, -0.5f);
        const float round = Disc(q, {0.0f, 0.08f}, 0.2f);
        const float point = q.y < 0.08f && q.y > -0.42f ? std::abs(q.x) - 0.2f * (q.y + 0.42f) / 0.5f : 1e9f;
        d = std::min({d, round, point});
    }
    return d;
}

// "×2": a cross and a two, the score multiplier.
float Multiplier(glm::vec2 p) {
    constexpr float kHalfWidth = 0.15f;
    const float cross =
        std::min(Segment(p, {-0.85f, 0.25f}, {-0.3f, -0.3f}), Segment(p, {-0.85f, -0.3f}, {-0.3f, 0.25f}));
    // The two: the top bow (an arc over the upper half), a diagonal and a foot.
    const glm::vec2 bow(0.35f, 0.32f);
    const glm::vec2 q = p - bow;
    const float arc = (q.y > -0.05f || q.x > 0.0f) ? std::abs(glm::length(q) - 0.28f) : 1e9f;
    const float two = std::min(arc, Stroke(p, {{0.58f, 0.18f}, {0.05f, -0.55f}, {0.7f, -0.55f}}));
    return std::min(cross, two) - kHalfWidth;
}

// A running shoe in profile, toe to the right, on a thick sole.
float SneakerUpper(glm::vec2 p) {
    return std::min(
        {Box(p, {-0.3f, 0.0f}, {0.42f, 0.38f}, 0.18f), Box(p, {0.25f, -0.22f}, {0.5f, 0.2f}, 0.18f)});
}
float SneakerSole(glm::vec2 p) {
    return Box(p, {0.0f, -0.5f}, {0.85f, 0.12f}, 0.1f);
}
// The wing on the heel of the super sneakers.
float SneakerWing(glm::vec2 p) {
    float d = 1e9f;
    for (int i = 0; i < 3; ++i) {
        const float y = 0.2f + 0.18f * static_cast<float>(i);
        d = std::min(
            d, Segment(p, {-0.75f, y - 0.05f}, {-0.35f - 0.12f * static_cast<float>(i), y + 0.18f}) - 0.06f);
    }
    return d;
}

// A board seen from above, tilted: a long rounded deck with a stripe.
float BoardDeck(glm::vec2 p) {
    return Box(Turned(p, 30.0f), {0.0f, 0.0f}, {0.88f, 0.3f}, 0.3f);
}
float BoardStripe(glm::vec2 p) {
    return Box(Turned(p, 30.0f), {0.0f, 0.0f}, {0.6f, 0.06f}, 0.05f);
}

// A hover scooter from the side: a deck, a seat, handlebars in front and two glowing pads.
float BikeBody(glm::vec2 p) {
    return std::min({Box(p, {0.0f, -0.15f}, {0.8f, 0.14f}, 0.12f),
                     Box(p, {-0.3f, 0.08f}, {0.25f, 0.1f}, 0.08f),
                     Segment(p, {0.55f, -0.05f}, {0.72f, 0.6f}) - 0.08f,
                     Segment(p, {0.55f, 0.62f}, {0.9f, 0.62f}) - 0.07f});
}
float BikePads(glm::vec2 p) {
    return std::min(Box(p, {-0.45f, -0.42f}, {0.25f, 0.08f}, 0.08f),
                    Box(p, {0.45f, -0.42f}, {0.25f, 0.08f}, 0.08f));
}

// A gift box with a question mark: the mystery box.
float BoxBody(glm::vec2 p) {
    return Box(p, {0.0f, -0.12f}, {0.72f, 0.66f}, 0.08f);
}
float BoxMark(glm::vec2 p) {
    const glm::vec2 q = p - glm::vec2(0.0f, 0.12f);
    const float hook = (q.y > 0.0f || q.x > 0.0f) ? std::abs(glm::length(q) - 0.24f) - 0.09f : 1e9f;
    return std::min({hook, Segment(p, {0.1f, -0.08f}, {0.0f, -0.3f}) - 0.09f, Disc(p, {0.0f, -0.55f}, 0.1f)});
}

// Paints an icon pixel by pixel: `colourAt(p, pixel)` gives the straight-alpha colour at the
// point p of the icon's -1..1 square, `pixel` being a pixel's size in those units.
template <class ColourAt>
engine::Sprite Paint(ColourAt colourAt) {
    std::vector<uint8_t> rgba(static_cast<size_t>(kSize * kSize) * 4);
    const float pixel = 2.0f / kSize;
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const glm::vec2 p((static_cast<float>(x) + 0.5f) * pixel - 1.0f,
                              1.0f - (static_cast<float>(y) + 0.5f) * pixel);
            const glm::vec4 colour = colourAt(p, pixel);
            uint8_t* px = &rgba[static_cast<size_t>(y * kSize + x) * 4];
            for (int c = 0; c < 4; ++c) px[c] = static_cast<uint8_t>(colour[c] * 255.0f + 0.5f);
        }
    engine::Sprite sprite;
    sprite.texture = std::make_shared<engine::Texture>(kSize, kSize, rgba.data());
    return sprite;
}

engine::Sprite Draw(Shape shape, glm::vec3 fill, glm::vec3 edge) {
    return Paint([&](glm::vec2 p, float pixel) {
        const float d = shape(p);
        const float cover = std::clamp(0.5f - d / pixel, 0.0f, 1.0f);
        // A darker rim a few pixels wide reads against any button colour.
        const float rim = std::clamp((d + 4.0f * pixel) / pixel + 0.5f, 0.0f, 1.0f);
        return glm::vec4(glm::mix(fill, edge, rim), cover);
    });
}

// The rim of a part of a many-coloured icon, in pixels: thinner than the one-colour icons'
// so that small parts still show their fill.
constexpr float kLayerRim = 2.5f;

// One coloured part of a many-coloured icon; parts are painted in order, later ones on top.
struct Layer {
    Shape shape;
    glm::vec3 fill, edge;
};

engine::Sprite DrawLayers(std::initializer_list<Layer> layers) {
    return Paint([&](glm::vec2 p, float pixel) {
        glm::vec3 colour(0.0f);
        float alpha = 0.0f;
        for (const Layer& layer : layers) {
            const float d = layer.shape(p);
            const float cover = std::clamp(0.5f - d / pixel, 0.0f, 1.0f);
            if (cover <= 0.0f) continue;
            const float rim = std::clamp((d + kLayerRim * pixel) / pixel + 0.5f, 0.0f, 1.0f);
            const glm::vec3 c = glm::mix(layer.fill, layer.edge, rim);
            // Straight-alpha "over": the new part in front of what is painted so far.
            const float out = cover + alpha * (1.0f - cover);
            colour = (c * cover + colour * alpha * (1.0f - cover)) / out;
            alpha = out;
        }
        return glm::vec4(colour, alpha);
    });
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
    static const engine::Sprite sprite =
        Draw(::Korvane::Dashvale::Key, {1.0f, 0.82f, 0.22f}, {0.45f, 0.25f, 0.02f});
    return sprite;
}

const engine::Sprite& HudIcons::GuideArrow() {
    static const engine::Sprite sprite = Draw(Arrow, {1.0f, 1.0f, 1.0f}, {0.10f, 0.12f, 0.20f});
    return sprite;
}

const engine::Sprite& HudIcons::Magnet() {
    static const engine::Sprite sprite =
        DrawLayers({{MagnetBody, {0.92f, 0.18f, 0.2f}, {0.45f, 0.04f, 0.06f}},
                    {MagnetPoles, {0.88f, 0.9f, 0.95f}, {0.35f, 0.38f, 0.45f}}});
    return sprite;
}

const engine::Sprite& HudIcons::Jetpack() {
    static const engine::Sprite sprite =
        DrawLayers({{JetpackFlames, {1.0f, 0.85f, 0.25f}, {1.0f, 0.45f, 0.08f}},
                    {JetpackTanks, {0.75f, 0.8f, 0.88f}, {0.2f, 0.25f, 0.35f}}});
    return sprite;
}

const engine::Sprite& HudIcons::Multiplier() {
    static const engine::Sprite sprite =
        DrawLayers({{::Korvane::Dashvale::Multiplier, {1.0f, 0.85f, 0.2f}, {0.55f, 0.3f, 0.02f}}});
    return sprite;
}

const engine::Sprite& HudIcons::Sneakers() {
    static const engine::Sprite sprite =
        DrawLayers({{SneakerWing, {1.0f, 1.0f, 1.0f}, {0.3f, 0.45f, 0.6f}},
                    {SneakerUpper, {0.35f, 0.85f, 0.3f}, {0.08f, 0.35f, 0.08f}},
                    {SneakerSole, {1.0f, 1.0f, 1.0f}, {0.35f, 0.4f, 0.45f}}});
    return sprite;
}

const engine::Sprite& HudIcons::Hoverboard() {
    static const engine::Sprite sprite =
        DrawLayers({{BoardDeck, {0.98f, 0.5f, 0.15f}, {0.45f, 0.18f, 0.03f}},
                    {BoardStripe, {1.0f, 0.95f, 0.8f}, {1.0f, 0.95f, 0.8f}}});
    return sprite;
}

const engine::Sprite& HudIcons::Hoverbike() {
    static const engine::Sprite sprite =
        DrawLayers({{BikePads, {0.5f, 0.95f, 1.0f}, {0.1f, 0.45f, 0.7f}},
                    {BikeBody, {0.7f, 0.35f, 0.92f}, {0.28f, 0.08f, 0.42f}}});
    return sprite;
}

const engine::Sprite& HudIcons::MysteryBox() {
    static const engine::Sprite sprite = DrawLayers({{BoxBody, {0.55f, 0.3f, 0.9f}, {0.22f, 0.08f, 0.4f}},
                                                     {BoxMark, {1.0f, 0.9f, 0.3f}, {1.0f, 0.9f, 0.3f}}});
    return sprite;
}

}  // namespace Korvane::Dashvale
