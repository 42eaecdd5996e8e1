/*
 * Builds the balloon out of boxes gathered in one mesh builder: basket and hand bar, ropes and
 * burner, then the envelope. Heights are measured up from the node's origin, and the parts take
 * theirs from shared constants, so moving the basket or the envelope's mouth stretches the ropes
 * to match.
 */
#include "content/models/BalloonBuilder.h"

#include <array>
#include <cmath>

#include "content/models/ModelParts.h"
#include "engine/core/GameObject.h"

namespace Korvane::Dashvale {
namespace {

constexpr glm::vec4 kWicker{0.55f, 0.36f, 0.18f, 1.0f};
constexpr glm::vec4 kRope{0.85f, 0.80f, 0.68f, 1.0f};
constexpr glm::vec4 kBurner{0.25f, 0.25f, 0.28f, 1.0f};
// Stripes running round the envelope, from the bottom up.
constexpr std::array<glm::vec4, 3> kStripes{{
    {0.95f, 0.30f, 0.22f, 1.0f},
    {1.00f, 0.80f, 0.20f, 1.0f},
    {0.22f, 0.62f, 0.95f, 1.0f},
}};

constexpr float kBasketSize = 1.1f;
constexpr float kBasketDepth = 0.8f;
constexpr float kEnvelopeBottom = 5.7f;
// Half-widths of the envelope's layers, bottom to top: a narrow mouth swelling to a round top.
constexpr std::array<float, 9> kLayerHalfWidth{0.55f, 1.05f, 1.55f, 1.95f, 2.2f, 2.3f, 2.2f, 1.85f, 1.2f};

void Basket(engine::MeshBuilder& parts) {
    const float bottom = BalloonBuilder::kBasketBottom;
    // Boxes are placed by their centre, hence the half depth: the basket spans heights 3.5 to 4.3.
    parts.AddBox({0.0f, bottom + kBasketDepth / 2, 0.0f}, {kBasketSize, kBasketDepth, kBasketSize}, kWicker);
    // The rim, a little darker and wider; the bar under the basket is what the hands hold.
    parts.AddBox({0.0f, bottom + kBasketDepth - 0.06f, 0.0f},
                 {kBasketSize + 0.12f, 0.12f, kBasketSize + 0.12f}, ModelParts::Shade(kWicker, 0.75f));
    const float bar = BalloonBuilder::kBarHeight;
    parts.AddBox({0.0f, bar, 0.0f}, {kBasketSize * 0.8f, 0.1f, 0.1f}, ModelParts::Shade(kWicker, 0.6f));
    // Each line is centred between bar and basket, at 2.875, and is 1.25 long, so it just meets
    // both. At 0.418 from the middle it stays within the bar's half length of 0.44.
    for (float side : {-1.0f, 1.0f})
        parts.AddBox({side * kBasketSize * 0.38f, 0.5f * (bar + bottom), 0.0f}, {0.05f, bottom - bar, 0.05f},
                     kRope);
}

void Ropes(engine::MeshBuilder& parts) {
    // The ropes run from 4.3 to 5.9, the last 0.2 inside the envelope so that no gap shows at its
    // mouth.
    const float from = BalloonBuilder::kBasketBottom + kBasketDepth, to = kEnvelopeBottom + 0.2f;
    const float length = to - from;
    for (float sx : {-1.0f, 1.0f})
        for (float sz : {-1.0f, 1.0f}) {
            const glm::vec3 low(sx * kBasketSize / 2, from, sz * kBasketSize / 2);
            const glm::vec3 high(sx * 0.5f, to, sz * 0.5f);
            const glm::vec3 mid = (low + high) * 0.5f;
            // Leaning in towards the envelope's mouth.
            const float tiltX = std::atan2(high.z - low.z, length);
            // The sign differs from tiltX because a positive turn about z carries the up axis
            // towards -x, while one about x carries it towards +z. From 0.55 in to 0.5 over a
            // length of 1.6, each lean is about 1.8 degrees.
            const float tiltZ = -std::atan2(high.x - low.x, length);
            const glm::quat lean = ModelParts::Euler(glm::degrees(tiltX), 0.0f, glm::degrees(tiltZ));
            parts.AddBox(mid, {0.06f, length, 0.06f}, kRope, lean);
        }
    parts.AddBox({0.0f, from + 0.5f, 0.0f}, {0.35f, 0.3f, 0.35f}, kBurner);
}

void Envelope(engine::MeshBuilder& parts) {
    // The nine layers share the 4.5 between mouth and top, 0.5 each. Adding a half-width makes the
    // layers thinner, not the balloon taller.
    const float layer =
        (BalloonBuilder::kHeight - kEnvelopeBottom) / static_cast<float>(kLayerHalfWidth.size());
    for (size_t i = 0; i < kLayerHalfWidth.size(); ++i) {
        const float w = 2.0f * kLayerHalfWidth[i];
        const float y = kEnvelopeBottom + (static_cast<float>(i) + 0.5f) * layer;
        // The colours repeat from the bottom, so nine layers show the three stripes three times.
        const glm::vec4 colour = kStripes[i % kStripes.size()];
        // Two crossed slabs per layer make an eight-sided block instead of a square one.
        parts.AddBox({0.0f, y, 0.0f}, {w, layer, w * 0.62f}, colour);
        parts.AddBox({0.0f, y, 0.0f}, {w * 0.62f, layer, w}, ModelParts::Shade(colour, 0.9f));
        parts.AddBox({0.0f, y, 0.0f}, {w * 0.86f, layer, w * 0.86f}, ModelParts::Shade(colour, 0.95f),
                     ModelParts::Euler(0.0f, 45.0f, 0.0f));
    }
}

}  // namespace

engine::GameObject* BalloonBuilder::Build(engine::GameObject* parent) {
    engine::GameObject* node = ModelParts::Node(parent, "Balloon");
    engine::MeshBuilder parts;
    Basket(parts);
    Ropes(parts);
    Envelope(parts);
    ModelParts::Show(node, parts);
    return node;
}

}  // namespace Korvane::Dashvale
