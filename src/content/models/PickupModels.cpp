/*
 * Makes the node and mesh for a pick-up from small shape functions that add coloured boxes,
 * cylinders and spheres to a mesh builder. Build picks a shape by kind, Letter builds one from a
 * pixel font, and MissionItem takes one from a table that also supplies the panel icons. The
 * meshes sit in function-local statics, are made on first request and are then shared, and so is
 * the one material. ModelNode joins the two on a new node, so a further copy of a model costs a
 * node and a renderer but no new geometry.
 */
#include "content/models/PickupModels.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <map>

#include "content/models/ModelParts.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"

namespace Korvane::Dashvale {
namespace {

using MeshPtr = std::shared_ptr<engine::Mesh>;

// Gives the free functions below the short name. Shapes are placed around this height in the mesh
// itself, so the node's origin stays at the pick-up's origin.
constexpr float kLift = PickupModels::kLift;
constexpr glm::vec4 kGold{1.0f, 0.80f, 0.18f, 1.0f};
constexpr glm::vec4 kSilver{0.85f, 0.87f, 0.90f, 1.0f};
constexpr glm::vec4 kDark{0.18f, 0.18f, 0.22f, 1.0f};
constexpr glm::vec4 kFlame{1.0f, 0.55f, 0.12f, 1.0f};
constexpr glm::vec4 kLetter{1.0f, 0.85f, 0.20f, 1.0f};

// Takes degrees. The quaternion applies the x turn first, then y, then z, which matters where two
// angles are set, as in Gem.
glm::quat Turn(float x, float y, float z) {
    return glm::quat(glm::radians(glm::vec3(x, y, z)));
}

// Pick-ups glow a little so they read against any theme's street.
const std::shared_ptr<engine::Material>& Shine() {
    // One material serves the whole set, so a change to it shows on every model made through
    // ModelNode. Its base colour is white because the looks come from the vertex colours.
    static const auto material = [] {
        auto m = std::make_shared<engine::Material>(glm::vec4(1.0f), "pickup shine");
        m->emissive = glm::vec3(0.35f, 0.33f, 0.28f);
        return m;
    }();
    return material;
}

void Key(engine::MeshBuilder& m) {
    const glm::vec4 blue{0.25f, 0.55f, 1.0f, 1.0f};
    m.AddCylinder({0.0f, kLift + 0.35f, 0.0f}, 0.32f, 0.14f, 12, blue, Turn(90, 0, 0));
    // The hole is a dark disc and not a cut: at 0.16 deep against the ring's 0.14 it shows 0.01 on
    // both faces. The quarter turn about x points the discs' axis along z.
    m.AddCylinder({0.0f, kLift + 0.35f, 0.0f}, 0.14f, 0.16f, 8, kDark, Turn(90, 0, 0));
    // The shaft's top, at kLift + 0.225, ends inside the ring. Being thinner than the ring (0.12
    // against 0.14), it stays hidden there.
    m.AddBox({0.0f, kLift - 0.15f, 0.0f}, {0.14f, 0.75f, 0.12f}, blue);
    m.AddBox({0.14f, kLift - 0.40f, 0.0f}, {0.16f, 0.10f, 0.12f}, blue);
    m.AddBox({0.12f, kLift - 0.20f, 0.0f}, {0.12f, 0.10f, 0.12f}, blue);
}

void Sneaker(engine::MeshBuilder& m) {
    const glm::vec4 pink{0.95f, 0.25f, 0.55f, 1.0f};
    m.AddBox({0.0f, kLift - 0.25f, 0.0f}, {0.45f, 0.14f, 1.0f}, glm::vec4(0.95f, 0.95f, 0.95f, 1.0f));
    m.AddBox({0.0f, kLift + 0.02f, -0.15f}, {0.42f, 0.42f, 0.65f}, pink);
    m.AddBox({0.0f, kLift - 0.08f, 0.30f}, {0.40f, 0.22f, 0.40f}, pink);
    // At 0.44 wide against the upper's 0.42, the stripe comes through by 0.01 on either side.
    m.AddBox({0.0f, kLift + 0.05f, -0.05f}, {0.44f, 0.06f, 0.30f}, kSilver);
}

void Magnet(engine::MeshBuilder& m) {
    const glm::vec4 red{0.90f, 0.15f, 0.15f, 1.0f};
    m.AddBox({0.0f, kLift + 0.35f, 0.0f}, {0.95f, 0.25f, 0.3f}, red);
    for (float side : {-1.0f, 1.0f}) {
        // The legs reach up to kLift + 0.275 and the bar starts at kLift + 0.225, so they overlap
        // by 0.05 and leave no seam.
        m.AddBox({side * 0.35f, kLift, 0.0f}, {0.25f, 0.55f, 0.3f}, red);
        m.AddBox({side * 0.35f, kLift - 0.36f, 0.0f}, {0.25f, 0.18f, 0.3f}, kSilver);
    }
}

void Jetpack(engine::MeshBuilder& m) {
    const glm::vec4 steel{0.55f, 0.60f, 0.70f, 1.0f};
    for (float side : {-1.0f, 1.0f}) {
        m.AddCylinder({side * 0.22f, kLift, 0.0f}, 0.2f, 0.8f, 10, steel);
        // The sphere's centre lies on the tank's top, kLift + 0.4, and has the tank's radius, so
        // its upper half becomes a dome and the rest is buried.
        m.AddSphere({side * 0.22f, kLift + 0.4f, 0.0f}, 0.2f, 4, 10, steel);
        m.AddCylinder({side * 0.22f, kLift - 0.5f, 0.0f}, 0.12f, 0.2f, 8, kFlame);
    }
    m.AddBox({0.0f, kLift + 0.05f, -0.15f}, {0.5f, 0.6f, 0.12f}, kDark);
}

void Multiplier(engine::MeshBuilder& m) {
    const glm::vec4 green{0.30f, 0.85f, 0.35f, 1.0f};
    m.AddBox({0.0f, kLift, 0.0f}, {0.9f, 0.9f, 0.2f}, green);
    // The block's front face is at z = 0.1. Marks centred at 0.12 and 0.06 deep run from 0.09 to
    // 0.15, so they are rooted in the block and stand 0.05 out of it. They are on the +z face
    // alone.
    m.AddBox({-0.15f, kLift, 0.12f}, {0.12f, 0.55f, 0.06f}, kSilver, Turn(0, 0, 35));
    m.AddBox({-0.15f, kLift, 0.12f}, {0.12f, 0.55f, 0.06f}, kSilver, Turn(0, 0, -35));
    m.AddBox({0.22f, kLift + 0.12f, 0.12f}, {0.22f, 0.08f, 0.06f}, kSilver);
    m.AddBox({0.22f, kLift, 0.12f}, {0.22f, 0.08f, 0.06f}, kSilver);
    m.AddBox({0.22f, kLift - 0.12f, 0.12f}, {0.22f, 0.08f, 0.06f}, kSilver);
}

void Hoverboard(engine::MeshBuilder& m) {
    const glm::vec4 teal{0.10f, 0.75f, 0.80f, 1.0f};
    // A negative turn about x raises the +z end: half the length, 0.65, times sin 20 lifts it by
    // about 0.22. The stripe needs the same turn to stay parallel to the deck.
    m.AddBox({0.0f, kLift, 0.0f}, {0.45f, 0.10f, 1.3f}, teal, Turn(-20, 0, 0));
    m.AddBox({0.0f, kLift + 0.06f, 0.0f}, {0.12f, 0.02f, 1.1f}, kGold, Turn(-20, 0, 0));
}

void Booster(engine::MeshBuilder& m) {
    const glm::vec4 violet{0.55f, 0.35f, 1.0f, 1.0f};
    // A bar through the centre has a tip at both ends, so three turns of 60 degrees give six
    // evenly spaced tips; going on to 180 would only repeat the first bar.
    for (float angle : {0.0f, 60.0f, 120.0f})
        m.AddBox({0.0f, kLift, 0.0f}, {0.9f, 0.22f, 0.2f}, violet, Turn(0, 0, angle));
    m.AddSphere({0.0f, kLift, 0.0f}, 0.2f, 4, 8, kGold);
}

void HeadStart(engine::MeshBuilder& m) {
    const glm::vec4 white{0.95f, 0.95f, 0.95f, 1.0f};
    const glm::vec4 red{0.90f, 0.20f, 0.20f, 1.0f};
    m.AddCylinder({0.0f, kLift, 0.0f}, 0.2f, 0.7f, 10, white);
    m.AddSphere({0.0f, kLift + 0.38f, 0.0f}, 0.2f, 4, 10, red);
    for (float side : {-1.0f, 1.0f})
        m.AddBox({side * 0.22f, kLift - 0.28f, 0.0f}, {0.18f, 0.25f, 0.06f}, red);
    m.AddCylinder({0.0f, kLift - 0.45f, 0.0f}, 0.12f, 0.18f, 8, kFlame);
}

void MysteryBox(engine::MeshBuilder& m) {
    const glm::vec4 purple{0.65f, 0.35f, 0.95f, 1.0f};
    m.AddBox({0.0f, kLift, 0.0f}, {0.8f, 0.8f, 0.8f}, purple);
    // The ribbons are 0.84 across on a box of 0.8, so they stand 0.02 proud of its faces. They
    // cross on the top and bottom, where sharing one colour hides the overlap.
    m.AddBox({0.0f, kLift, 0.0f}, {0.84f, 0.84f, 0.16f}, kGold);
    m.AddBox({0.0f, kLift, 0.0f}, {0.16f, 0.84f, 0.84f}, kGold);
}

void Hoverbike(engine::MeshBuilder& m) {
    const glm::vec4 orange{1.0f, 0.50f, 0.10f, 1.0f};
    m.AddBox({0.0f, kLift, 0.0f}, {0.35f, 0.28f, 1.1f}, orange);
    // The quarter turn about z lays the cylinders' axes along x, across the bike, so they roll
    // along z.
    for (float z : {-0.45f, 0.45f})
        m.AddCylinder({0.0f, kLift - 0.22f, z}, 0.22f, 0.5f, 10, kDark, Turn(0, 0, 90));
    m.AddBox({0.0f, kLift + 0.28f, 0.42f}, {0.5f, 0.08f, 0.08f}, kSilver);
}

void Balloon(engine::MeshBuilder& m) {
    const glm::vec4 red{0.95f, 0.30f, 0.25f, 1.0f};
    const glm::vec4 wicker{0.60f, 0.42f, 0.22f, 1.0f};
    m.AddSphere({0.0f, kLift + 0.35f, 0.0f}, 0.5f, 6, 12, red);
    m.AddBox({0.0f, kLift - 0.45f, 0.0f}, {0.32f, 0.25f, 0.32f}, wicker);
    // The ropes run from kLift - 0.35 to kLift + 0.05. Both ends are buried, the lower in the
    // basket and the upper in the balloon, so small changes of size open no gap.
    for (float side : {-1.0f, 1.0f})
        m.AddBox({side * 0.14f, kLift - 0.15f, 0.0f}, {0.03f, 0.4f, 0.03f}, kDark);
}

void RoadBonus(engine::MeshBuilder& m) {
    const glm::vec4 orange{1.0f, 0.55f, 0.10f, 1.0f};
    // Turned by 45 degrees the square stands on a corner, and its width grows from 0.9 to its
    // diagonal, about 1.27.
    m.AddBox({0.0f, kLift, 0.0f}, {0.9f, 0.9f, 0.2f}, orange, Turn(0, 0, 45));
    m.AddBox({0.0f, kLift + 0.1f, 0.12f}, {0.18f, 0.45f, 0.05f}, kGold);
    m.AddBox({0.0f, kLift + 0.3f, 0.12f}, {0.4f, 0.12f, 0.05f}, kGold);
}

void BonusBox(engine::MeshBuilder& m) {
    const glm::vec4 wood{0.75f, 0.40f, 0.12f, 1.0f};
    m.AddBox({0.0f, kLift - 0.1f, 0.0f}, {0.9f, 0.6f, 0.6f}, wood);
    m.AddBox({0.0f, kLift + 0.28f, 0.0f}, {0.94f, 0.18f, 0.64f}, kGold);
    // The lock's front is at z = 0.34, past both the box (0.30) and the overhanging lid (0.32).
    m.AddBox({0.0f, kLift, 0.32f}, {0.16f, 0.2f, 0.04f}, kDark);
}

void Trampoline(engine::MeshBuilder& m) {
    const glm::vec4 green{0.20f, 0.85f, 0.45f, 1.0f};
    // This shape ignores kLift and stands on y = 0: the legs run from 0 to 0.4 and the mat starts
    // at 0.39, just overlapping them.
    m.AddBox({0.0f, 0.45f, 0.0f}, {2.4f, 0.12f, 1.8f}, green);
    for (float x : {-1.0f, 1.0f})
        for (float z : {-0.75f, 0.75f}) m.AddCylinder({x, 0.2f, z}, 0.08f, 0.4f, 6, kSilver);
}

void Plain(engine::MeshBuilder& m) {
    m.AddBox({0.0f, kLift, 0.0f}, glm::vec3(0.7f), kSilver);
}

void Shape(TypeItems kind, engine::MeshBuilder& m) {
    switch (kind) {
        case TypeItems::key:
            return Key(m);
        case TypeItems::sneaker:
            return Sneaker(m);
        case TypeItems::magnet:
            return Magnet(m);
        case TypeItems::jetpack:
            return Jetpack(m);
        case TypeItems::xpoint:
            return Multiplier(m);
        case TypeItems::hoverboard:
            return Hoverboard(m);
        case TypeItems::scoreBooster:
            return Booster(m);
        case TypeItems::headStart:
            return HeadStart(m);
        case TypeItems::mysteryBox:
            return MysteryBox(m);
        case TypeItems::hoverbike:
            return Hoverbike(m);
        case TypeItems::balloon:
            return Balloon(m);
        case TypeItems::roadBonus:
            return RoadBonus(m);
        case TypeItems::boxBonus:
            return BonusBox(m);
        case TypeItems::trampoline:
            return Trampoline(m);
        default:
            return Plain(m);  // missions and letters take their models from the lists
    }
}

// Keeps one slot per kind and fills it on first use, with a null pointer meaning not built yet.
// The kind's value is the index and isn't checked, so it must lie below kTypeItemsCount. The
// returned reference stays valid because the array is static. Slots are filled without a lock, so
// calls belong on one thread.
const MeshPtr& KindMesh(TypeItems kind) {
    static std::array<MeshPtr, kTypeItemsCount> meshes;
    MeshPtr& mesh = meshes[static_cast<size_t>(kind)];
    if (!mesh) {
        engine::MeshBuilder m;
        Shape(kind, m);
        mesh = m.Build();
    }
    return mesh;
}

// --- letters ---------------------------------------------------------------------------------------

// A 5 × 7 pixel font, one row per entry from the top, bit 4 the left column.
constexpr std::array<std::array<uint8_t, 7>, 26> kGlyphs{{
    {0x0E, 0x11, 0x11, 0x1F, 0x11, 0x11, 0x11}, {0x1E, 0x11, 0x11, 0x1E, 0x11, 0x11, 0x1E},
    {0x0E, 0x11, 0x10, 0x10, 0x10, 0x11, 0x0E}, {0x1E, 0x11, 0x11, 0x11, 0x11, 0x11, 0x1E},
    {0x1F, 0x10, 0x10, 0x1E, 0x10, 0x10, 0x1F}, {0x1F, 0x10, 0x10, 0x1E, 0x10, 0x10, 0x10},
    {0x0E, 0x11, 0x10, 0x17, 0x11, 0x11, 0x0F}, {0x11, 0x11, 0x11, 0x1F, 0x11, 0x11, 0x11},
    {0x0E, 0x04, 0x04, 0x04, 0x04, 0x04, 0x0E}, {0x07, 0x02, 0x02, 0x02, 0x02, 0x12, 0x0C},
    {0x11, 0x12, 0x14, 0x18, 0x14, 0x12, 0x11}, {0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x1F},
    {0x11, 0x1B, 0x15, 0x15, 0x11, 0x11, 0x11}, {0x11, 0x11, 0x19, 0x15, 0x13, 0x11, 0x11},
    {0x0E, 0x11, 0x11, 0x11, 0x11, 0x11, 0x0E}, {0x1E, 0x11, 0x11, 0x1E, 0x10, 0x10, 0x10},
    {0x0E, 0x11, 0x11, 0x11, 0x15, 0x12, 0x0D}, {0x1E, 0x11, 0x11, 0x1E, 0x14, 0x12, 0x11},
    {0x0F, 0x10, 0x10, 0x0E, 0x01, 0x01, 0x1E}, {0x1F, 0x04, 0x04, 0x04, 0x04, 0x04, 0x04},
    {0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x0E}, {0x11, 0x11, 0x11, 0x11, 0x11, 0x0A, 0x04},
    {0x11, 0x11, 0x11, 0x15, 0x15, 0x15, 0x0A}, {0x11, 0x11, 0x0A, 0x04, 0x0A, 0x11, 0x11},
    {0x11, 0x11, 0x11, 0x0A, 0x04, 0x04, 0x04}, {0x1F, 0x01, 0x02, 0x04, 0x08, 0x10, 0x1F},
}};

// Turns a glyph into one box per set bit. The index must be 0 to 25, which Letter ensures before
// calling.
MeshPtr LetterMesh(int index) {
    constexpr float kPixel = 0.22f;
    engine::MeshBuilder m;
    for (int row = 0; row < 7; ++row)
        for (int col = 0; col < 5; ++col) {
            // The mask moves right with the column: 0x10 for column 0 on the left, down to 0x01
            // for column 4.
            if (!(kGlyphs[static_cast<size_t>(index)][static_cast<size_t>(row)] & (0x10 >> col))) continue;
            // Column 2 and row 3 are the middle of the grid, so the letter is centred on x = 0 and
            // kLift. The top row lands at 1 + 3 * 0.22 = 1.66. Boxes are as wide as the grid step,
            // so neighbouring pixels join up.
            const glm::vec3 at((static_cast<float>(col) - 2.0f) * kPixel,
                               kLift + (3.0f - static_cast<float>(row)) * kPixel, 0.0f);
            m.AddBox(at, glm::vec3(kPixel, kPixel, 0.25f), kLetter);
        }
    return m.Build();
}

// --- mission items ---------------------------------------------------------------------------------

struct MissionLook {
    const char* name;
    glm::vec4 colour;
    void (*shape)(engine::MeshBuilder&, glm::vec4);
    // Negative inside the outline and positive outside, with y upwards. Icon scales the result to
    // pixels, so a function that isn't close to a true distance gives a harder or softer edge.
    float (*icon)(float x, float y);  // signed distance in a unit square centred on 0
};

void Cap(engine::MeshBuilder& m, glm::vec4 c) {
    m.AddSphere({0.0f, kLift, 0.0f}, 0.42f, 5, 10, c);
    m.AddBox({0.0f, kLift - 0.12f, 0.38f}, {0.6f, 0.06f, 0.4f}, ModelParts::Shade(c, 0.7f));
}
void Can(engine::MeshBuilder& m, glm::vec4 c) {
    m.AddCylinder({0.0f, kLift, 0.0f}, 0.28f, 0.8f, 12, c);
    m.AddCylinder({0.0f, kLift + 0.42f, 0.0f}, 0.24f, 0.05f, 12, kSilver);
}
void Star(engine::MeshBuilder& m, glm::vec4 c) {
    for (float angle : {0.0f, 72.0f, 144.0f, 216.0f, 288.0f})
        m.AddBox({0.0f, kLift, 0.0f}, {0.22f, 0.9f, 0.18f}, c, Turn(0, 0, angle));
}
void Gem(engine::MeshBuilder& m, glm::vec4 c) {
    // The two turns bring the cube almost onto a corner, and it grows from 0.55 to about 0.94
    // tall.
    m.AddBox({0.0f, kLift, 0.0f}, glm::vec3(0.55f), c, Turn(45, 0, 45));
}

float CircleIcon(float x, float y) {
    return std::hypot(x, y) - 0.42f;
}
float SquareIcon(float x, float y) {
    return std::max(std::abs(x), std::abs(y)) - 0.34f;
}
// The factor 1/√2 turns the sum into the real distance from the slanted edge, so the soft edge is
// as wide as on the other icons. The corners reach 0.32 / 0.7071, about 0.45, which still fits
// inside the 0.5 half-width.
float DiamondIcon(float x, float y) {
    return (std::abs(x) + std::abs(y)) * 0.7071f - 0.32f;
}
// The outline's radius swings five times per turn between 0.11 in the notches and 0.43 at the
// tips. The result is measured along the radius, so it only approximates the distance on the
// slopes.
float StarIcon(float x, float y) {
    const float r = std::hypot(x, y), a = std::atan2(y, x);
    return r - (0.27f + 0.16f * std::cos(5.0f * a));
}

// An entry's position is its kind number, used by both MissionKinds and MissionItem, so reordering
// gives existing numbers another look. The mesh cache takes its size from this table.
constexpr std::array<MissionLook, 4> kMissionLooks{{
    {"cap", {0.90f, 0.25f, 0.25f, 1.0f}, Cap, CircleIcon},
    {"can", {0.20f, 0.55f, 0.95f, 1.0f}, Can, SquareIcon},
    {"star", {1.00f, 0.80f, 0.15f, 1.0f}, Star, StarIcon},
    {"gem", {0.25f, 0.85f, 0.55f, 1.0f}, Gem, DiamondIcon},
}};

engine::Sprite Icon(const MissionLook& look) {
    constexpr int kSize = 64;
    std::vector<uint8_t> rgba(static_cast<size_t>(kSize * kSize) * 4);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            // Samples at pixel centres: x = 0 gives about -0.492 and x = 63 gives +0.492,
            // symmetric about the middle.
            const float u = (static_cast<float>(x) + 0.5f) / kSize - 0.5f;
            // Flipped against u, because row 0 is the top of the image while the icon functions
            // have y upwards.
            const float v = 0.5f - (static_cast<float>(y) + 0.5f) / kSize;
            // A one-pixel soft edge keeps the outline smooth without multisampling.
            const float coverage = std::clamp(0.5f - look.icon(u, v) * kSize, 0.0f, 1.0f);
            uint8_t* p = &rgba[static_cast<size_t>(y * kSize + x) * 4];
            // The colour is written even where alpha is 0, so filtering at the edge doesn't pull
            // in black. Adding 0.5 rounds to nearest: 0.25 * 255 = 63.75 becomes 64, not 63.
            for (int k = 0; k < 3; ++k) p[k] = static_cast<uint8_t>(look.colour[k] * 255.0f + 0.5f);
            p[3] = static_cast<uint8_t>(coverage * 255.0f + 0.5f);
        }
    engine::Sprite sprite;
    sprite.texture = std::make_shared<engine::Texture>(kSize, kSize, rgba.data());
    return sprite;
}

engine::GameObject* ModelNode(engine::GameObject* parent, const MeshPtr& mesh) {
    engine::GameObject* node = ModelParts::Node(parent, "Model");
    node->AddComponent<engine::MeshRenderer>(mesh, Shine());
    return node;
}

}  // namespace

const std::shared_ptr<engine::Mesh>& PickupModels::CoinMesh() {
    static const MeshPtr mesh = [] {
        engine::MeshBuilder coin;
        // Standing on edge, facing the hero; turning about y shows its rim.
        coin.AddCylinder(glm::vec3(0.0f), 0.45f, 0.12f, 10, kGold, Turn(90, 0, 0));
        // The inner disc is 0.14 thick against 0.12, which makes a raised face 0.01 high on both
        // sides.
        coin.AddCylinder(glm::vec3(0.0f), 0.30f, 0.14f, 10, ModelParts::Shade(kGold, 0.8f), Turn(90, 0, 0));
        return coin.Build();
    }();
    return mesh;
}

engine::GameObject* PickupModels::Build(TypeItems kind, engine::GameObject* parent) {
    // The coin must branch off here: KindMesh has no shape for it and would return the plain
    // lifted box.
    return ModelNode(parent, kind == TypeItems::coin ? CoinMesh() : KindMesh(kind));
}

engine::GameObject* PickupModels::Letter(char letter, engine::GameObject* parent) {
    // Plain character arithmetic, independent of the locale: 'k' - 'a' + 'A' is 'K'. Anything
    // outside A to Z returns null before a node is made, so the parent is left as it was.
    const char upper = (letter >= 'a' && letter <= 'z') ? static_cast<char>(letter - 'a' + 'A') : letter;
    if (upper < 'A' || upper > 'Z') return nullptr;
    static std::array<MeshPtr, 26> meshes;
    MeshPtr& mesh = meshes[static_cast<size_t>(upper - 'A')];
    if (!mesh) mesh = LetterMesh(upper - 'A');
    engine::GameObject* node = ModelNode(parent, mesh);
    node->name = std::string("Letter") + upper;
    return node;
}

const std::vector<PickupModels::MissionKind>& PickupModels::MissionKinds() {
    static const std::vector<MissionKind> kinds = [] {
        std::vector<MissionKind> out;
        // Walks the table in order, so an index into this list names the same kind in MissionItem.
        // The icons are drawn once, on the first call.
        for (const MissionLook& look : kMissionLooks) out.push_back({look.name, Icon(look)});
        return out;
    }();
    return kinds;
}

engine::GameObject* PickupModels::MissionItem(size_t kind, engine::GameObject* parent) {
    // Checked before the table and the cache are indexed. As the type is unsigned, a negative
    // number passed in becomes a huge one and also ends here.
    if (kind >= kMissionLooks.size()) return nullptr;
    static std::array<MeshPtr, kMissionLooks.size()> meshes;
    MeshPtr& mesh = meshes[kind];
    if (!mesh) {
        engine::MeshBuilder m;
        kMissionLooks[kind].shape(m, kMissionLooks[kind].colour);
        mesh = m.Build();
    }
    engine::GameObject* node = ModelNode(parent, mesh);
    node->name = std::string("Mission_") + kMissionLooks[kind].name;
    return node;
}

}  // namespace Korvane::Dashvale
