/*
 * Builds one hidden template object per track segment out of box meshes, colliders and gameplay
 * components, and hands the templates to the pool builder. Fill picks a palette for each segment
 * and calls Build, which lays the ground and street first, then creates the layout objects and
 * coin groups, and last links each one to its alternative by index. The small helpers at the top
 * (Node, Look, Box, Barrier, Item) are the building blocks of every part. Positions are local: x
 * runs across the lanes, y is 0 at street level, and z is 0 at the segment's middle. Models share
 * a few materials, so colour comes from the mesh vertices.
 */
#include "content/track/SegmentBuilder.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <string>
#include <utility>

#include "content/models/PickupModels.h"
#include "content/track/TunnelRoof.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "game/BarrierController.h"
#include "game/BarrierInformation.h"
#include "game/BonusRoadDown.h"
#include "game/CreatePoolTerrains.h"
#include "game/ItemInformation.h"
#include "game/MoveToMagnet.h"
#include "game/TerrainInformation.h"

namespace Korvane::Dashvale {
namespace {

using engine::GameObject;

// Distance between the centres of neighbouring lanes: lanes -1, 0 and 1 lie at x = -5, 0 and 5.
constexpr float kLane = 5.0f;
// Slabs and collapsing pieces are both sunk by half of this, which keeps their tops level at y =
// 0.
constexpr float kGroundDepth = 0.5f;
constexpr float kCoinRadius = 0.45f;
constexpr glm::vec4 kWindow{0.16f, 0.22f, 0.30f, 1.0f};
constexpr glm::vec4 kLamp{1.0f, 0.95f, 0.70f, 1.0f};

int Layer(const char* name) {
    return engine::LayerMask::NameToLayer(name);
}

glm::vec4 Opaque(glm::vec3 c) {
    return glm::vec4(c, 1.0f);
}
// Scales a colour and clamps each channel, so a factor above 1 can brighten without leaving the
// range: 0.8 times 1.4 gives 1.12 and is stored as 1.0. Alpha stays 1.
glm::vec4 Shade(glm::vec3 c, float f) {
    return glm::vec4(glm::clamp(c * f, 0.0f, 1.0f), 1.0f);
}

// One white material for every vertex-coloured model, and one with a glow for lamps.
const std::shared_ptr<engine::Material>& Plain() {
    // The static is made at the first call and then shared, so a change to this material reaches
    // every model that holds the pointer.
    static const auto material = std::make_shared<engine::Material>(glm::vec4(1.0f), "track parts");
    return material;
}
const std::shared_ptr<engine::Material>& Glowing() {
    static const auto material = [] {
        auto m = std::make_shared<engine::Material>(glm::vec4(1.0f), "track glow");
        m->emissive = glm::vec3(0.55f, 0.50f, 0.30f);
        return m;
    }();
    return material;
}

// Lit windows of a night theme glow in their own colour: one material per colour, shared by
// every segment of the theme.
const std::shared_ptr<engine::Material>& GlowIn(glm::vec3 colour) {
    static std::vector<std::pair<glm::vec3, std::shared_ptr<engine::Material>>> made;
    // The colour is matched exactly, so two themes share a material only if all three channels are
    // equal. A linear search is enough for one entry per glowing colour.
    for (const auto& [c, m] : made)
        if (c == colour) return m;
    auto m = std::make_shared<engine::Material>(glm::vec4(1.0f), "track lit windows");
    // The emission is a little weaker than the colour itself: (1.0, 0.5, 0.25) gives (0.8, 0.4,
    // 0.2).
    m->emissive = colour * 0.8f;
    made.emplace_back(colour, std::move(m));
    // The reference points into the vector, and a later call with a new colour may move its
    // elements. Copy the pointer at once, as passing it straight to a renderer does, and do not
    // keep the reference.
    return made.back().second;
}

// The layer is not taken from the parent: a child that leaves it out lands in layer 0. Parts with
// colliders that must count as the parent's kind pass o->layer themselves.
GameObject* Node(GameObject* parent, std::string name, glm::vec3 at, int layer = 0) {
    GameObject* node = GameObject::Create(std::move(name), parent);
    node->transform()->SetLocalPosition(at);
    node->layer = layer;
    return node;
}

void Look(GameObject* object, std::shared_ptr<engine::Mesh> mesh, bool glow = false) {
    object->AddComponent<engine::MeshRenderer>(std::move(mesh), glow ? Glowing() : Plain());
}

// The centre is relative to the object. Objects stand with their origin on the street, so callers
// raise the box by half its height to make it start at y = 0.
engine::BoxCollider* Box(GameObject* object, glm::vec3 size, glm::vec3 centre = glm::vec3(0.0f),
                         bool trigger = false) {
    auto* box = object->AddComponent<engine::BoxCollider>();
    box->size = size;
    box->center = centre;
    box->isTrigger = trigger;
    return box;
}

BarrierInformation* Barrier(GameObject* object, TypeBarrier type, bool neverDestroy) {
    auto* barrier = object->AddComponent<BarrierInformation>();
    barrier->typeBarrier = type;
    barrier->neverDestroy = neverDestroy;
    // By default the barrier is its own parent. A collider on a child part that stands for the
    // whole object has to overwrite this after the call, as Ramp and Tunnel do.
    barrier->parentBarrier = object;
    return barrier;
}

ItemInformation* Item(GameObject* object, TypeItems type, int percentShow) {
    auto* item = object->AddComponent<ItemInformation>();
    item->typeItem = type;
    item->percentShow = percentShow;
    // Coins alone are prepared for the magnet, and this covers the coin group's own node as well
    // as the single coins, since both come through here.
    if (type == TypeItems::coin) MoveToMagnet::Prepare(*object);
    return item;
}

// Middle of the lanes an object covers: lanes -1 to 0 give 0.5 * -1 * 5 = -2.5, halfway between
// the two lane centres.
float CentreX(const LayoutObject& o) {
    return 0.5f * static_cast<float>(o.laneFrom + o.laneTo) * kLane;
}
// Width from the outer edge in the first lane to the outer edge in the last. Lanes -1 to 1 give 10
// plus two half widths; a single lane gives just the two half widths. It expects laneFrom not to
// exceed laneTo.
float SpanWidth(const LayoutObject& o) {
    return static_cast<float>(o.laneTo - o.laneFrom) * kLane + 2.0f * InfoOf(o.kind).halfWidth;
}
// A height of zero or less means "not set" and takes the default of the kind. Length treats its
// value the same way.
float Height(const LayoutObject& o) {
    return o.height > 0.0f ? o.height : InfoOf(o.kind).defaultHeight;
}
float Length(const LayoutObject& o) {
    return o.length > 0.0f ? o.length : InfoOf(o.kind).defaultLength;
}

// --- the street -------------------------------------------------------------------------------

// Ground slabs over the segment's length, leaving out the stretches a collapsing piece takes.
void Ground(GameObject* root, const TrackSegment& s, const TrackTheme::Palette& p) {
    std::vector<std::pair<float, float>> holes;
    // Only displays cut holes. The piece that Collapsing builds fills the same stretch with a slab
    // of the same depth, so the street looks whole until it falls.
    for (const LayoutObject& o : s.displays)
        if (o.kind == LayoutKind::collapsingRoad) holes.emplace_back(o.z, o.zEnd());
    // The sweep below moves forward only, so the holes must be ordered by their start.
    std::sort(holes.begin(), holes.end());
    const float width = 2.0f * LayoutSizes::trackHalfWidth;
    float from = 0.0f;
    int index = 0;
    // Takes distances from the segment's start and shifts them to its middle. With length 60 and a
    // hole from 20 to 30, the slabs 0 to 20 and 30 to 60 get their centres at z = -20 and 15.
    auto slab = [&](float z0, float z1) {
        // Drops empty and negative stretches, which arise when a hole starts at the segment's
        // edge, or when holes touch or overlap. The index is not used up, so the names stay
        // consecutive.
        if (z1 - z0 < 0.01f) return;
        const glm::vec3 size(width, kGroundDepth, z1 - z0);
        GameObject* g =
            Node(root, "Ground" + std::to_string(index++),
                 {0.0f, -kGroundDepth / 2, 0.5f * (z0 + z1) - s.lengthTerrain / 2}, Layer("QRX-Terrain"));
        Look(g, engine::Mesh::Box(size, Opaque(p.ground)));
        Box(g, size);
    };
    for (const auto& [z0, z1] : holes) {
        slab(from, z0);
        // The larger end is kept, because a hole may lie inside an earlier one: after 10 to 40, a
        // hole from 20 to 30 must not bring the ground back at 30.
        from = std::max(from, z1);
    }
    slab(from, s.lengthTerrain);
}

// Rails, sleepers' shadow, kerbs and roadside blocks with rows of windows: one merged,
// collider-free model; at night the windows are lit, a model of their own with a glow.
void Street(GameObject* root, const TrackSegment& s, const TrackTheme::Palette& p) {
    engine::MeshBuilder street, lit;
    // By day the windows are merged into the street mesh. With windowsGlow they go to a separate
    // builder, because one renderer here has one material and the glow must not spread to the
    // walls.
    engine::MeshBuilder& windows = p.windowsGlow ? lit : street;
    const float len = s.lengthTerrain;
    for (int lane = -1; lane <= 1; ++lane) {
        const float x = static_cast<float>(lane) * kLane;
        street.AddBox({x, 0.01f, 0.0f}, {2.4f, 0.02f, len}, Shade(p.ground, 0.8f));
        for (float side : {-0.75f, 0.75f})
            street.AddBox({x + side, 0.08f, 0.0f}, {0.18f, 0.16f, len}, Opaque(p.rails));
    }
    for (float side : {-1.0f, 1.0f}) {
        street.AddBox({side * (LayoutSizes::trackHalfWidth + 0.5f), 0.2f, 0.0f}, {1.0f, 0.4f, len},
                      Shade(p.rails, 1.4f));
        // Roadside blocks, a few per segment, in the theme's building colour.
        const int blocks = std::max(1, static_cast<int>(len / 15.0f));
        for (int b = 0; b < blocks; ++b) {
            // Heights cycle through 8, 13 and 18, and the right side is one step ahead, so that
            // facing blocks differ: the left starts 8, 13, 18 and the right 13, 18, 8.
            const float height = 8.0f + 5.0f * static_cast<float>((b + (side > 0 ? 1 : 0)) % 3);
            const float depth = len / static_cast<float>(blocks) - 1.0f;
            const float z = -len / 2 + (static_cast<float>(b) + 0.5f) * len / static_cast<float>(blocks);
            street.AddBox({side * 14.0f, height / 2, z}, {9.0f, height, depth},
                          Shade(p.buildings, 0.85f + 0.1f * static_cast<float>(b % 2)));
            // A roof edge and the windows on the face that looks onto the track.
            street.AddBox({side * 14.0f, height + 0.2f, z}, {9.4f, 0.4f, depth + 0.2f},
                          Shade(p.buildings, 0.6f));
            // The blocks are 9 wide around x = 14, so the wall facing the track is at 9.5. The
            // windows sit 0.02 nearer to the track, which keeps them from flickering in the wall's
            // plane.
            const float face = side * (14.0f - 4.5f - 0.02f);
            // Rows stop 1.5 below the top: a block 8 high gets rows at 2.5 and 5.5, one 13 high
            // also gets 8.5. At a depth of 14 each row holds 5 windows.
            for (float wy = 2.5f; wy < height - 1.5f; wy += 3.0f)
                for (float wz = -depth / 2 + 1.5f; wz < depth / 2 - 1.0f; wz += 2.6f)
                    windows.AddBox({face, wy, z + wz + 0.6f}, {0.06f, 1.4f, 1.2f}, Opaque(p.windows));
        }
    }
    // Build finds this node by the name "Street" to fill objectTwoSide, so the two names must
    // change together.
    Look(Node(root, "Street", glm::vec3(0.0f)), street.Build());
    if (p.windowsGlow)
        Node(root, "Windows", glm::vec3(0.0f))
            ->AddComponent<engine::MeshRenderer>(lit.Build(), GlowIn(p.windows));
}

// --- layout objects -------------------------------------------------------------------------------

// A train reads at a glance: a light front with a dark windscreen, a bumper and two lamps, a
// stripe and doors along its sides, windows above them. A moving train's lamps and sign are
// lit, so that it is told from a standing one before it comes close.
void Train(GameObject* o, const LayoutObject& e, const TrackTheme::Palette& p) {
    const float len = Length(e), h = Height(e);
    const float w = 2.0f * InfoOf(e.kind).halfWidth;
    const bool moving = e.kind == LayoutKind::trainMoving;
    // The front faces negative z, the side the hero comes from; a ramp's low end lies on that side
    // too.
    const float front = -len / 2;
    engine::MeshBuilder body;
    body.AddBox({0.0f, 0.4f, 0.0f}, {w - 0.5f, 0.8f, len - 0.6f}, Shade(p.rails, 0.5f));  // bogies
    // The body runs from 0.8 up to h - 0.4 and the roof box fills the rest, so the model ends at
    // h, level with the top of the collider. For h = 4 that is 0.8 to 3.6, then 3.6 to 4.
    body.AddBox({0.0f, 0.8f + (h - 1.2f) / 2, 0.0f}, {w, h - 1.2f, len}, Opaque(p.trains));
    body.AddBox({0.0f, h - 0.2f, 0.0f}, {w - 0.3f, 0.4f, len - 0.2f}, Shade(p.trains, 0.7f));  // roof
    for (float side : {-1.0f, 1.0f}) {
        // Side details are stacked outwards in steps of 0.01: stripe and windows stand 0.03 out of
        // the wall, doors 0.04 and door windows 0.05. Equal offsets would make overlapping faces
        // flicker.
        const float x = side * (w / 2 + 0.01f);
        body.AddBox({x, 1.7f, 0.0f}, {0.04f, 0.45f, len - 0.3f}, Opaque(p.trainStripe));
        for (float z = front + 2.0f; z < len / 2 - 1.5f; z += 3.0f)
            body.AddBox({x, h * 0.62f, z + 0.75f}, {0.04f, 1.3f, 1.6f}, kWindow);
        // Doors: a darker leaf with its own window, every 9 units.
        for (float z = front + 5.5f; z < len / 2 - 2.0f; z += 9.0f) {
            body.AddBox({side * (w / 2 + 0.02f), 0.8f + 1.45f, z}, {0.04f, 2.9f, 1.6f},
                        Shade(p.trains, 0.55f));
            body.AddBox({side * (w / 2 + 0.03f), 0.8f + 2.2f, z}, {0.04f, 0.9f, 1.0f}, kWindow);
        }
    }
    // The front: a light mask, the windscreen, a band under it, the bumper.
    body.AddBox({0.0f, 0.8f + (h - 1.6f) / 2, front - 0.05f}, {w - 0.2f, h - 1.6f, 0.1f},
                Opaque(p.trainStripe));
    body.AddBox({0.0f, h - 2.0f, front - 0.12f}, {w - 0.9f, 1.7f, 0.06f}, kWindow);
    body.AddBox({0.0f, h - 3.4f, front - 0.12f}, {w - 0.2f, 0.5f, 0.06f}, Opaque(p.trains));
    body.AddBox({0.0f, 0.7f, front - 0.2f}, {w, 0.5f, 0.3f}, Shade(p.rails, 0.5f));
    Look(o, body.Build());
    engine::MeshBuilder lamps;
    const glm::vec4 lamp = moving ? kLamp : Shade(glm::vec3(kLamp), 0.45f);
    for (float side : {-1.0f, 1.0f})
        lamps.AddBox({side * 1.25f, 1.5f, front - 0.16f}, {0.6f, 0.45f, 0.05f}, lamp);
    lamps.AddBox({0.0f, h - 0.75f, front - 0.14f}, {1.8f, 0.4f, 0.05f}, moving ? kLamp : kWindow);  // sign
    // The lamps are a node of their own because only a moving train uses the glowing material; a
    // standing one gets the same shapes in dull colours.
    Look(Node(o, "Lights", glm::vec3(0.0f)), lamps.Build(), moving);
    // One box covers the whole train from the street to the roof. Bumper and lamps reach a little
    // beyond it and are only for show.
    Box(o, {w, h, len}, {0.0f, h / 2, 0.0f});
    Barrier(o, TypeBarrier::normal, false)->typeFalling = TypeFalling::front;
}

// Alternating blocks of the theme's barrier colours across a board; at night the coloured
// blocks go into `glow`, drawn lit in their own colour.
void StripedBoard(engine::MeshBuilder& m, engine::MeshBuilder& glow, glm::vec3 centre, glm::vec3 size,
                  const TrackTheme::Palette& p) {
    // Setting the lowest bit makes the count odd, so the board starts and ends with a coloured
    // block. A width of 4 gives 4 / 0.9 = 4, made 5, each 0.8 wide; narrow boards get 3.
    const int blocks = std::max(3, static_cast<int>(size.x / 0.9f) | 1);
    const float step = size.x / static_cast<float>(blocks);
    for (int i = 0; i < blocks; ++i) {
        const bool coloured = i % 2 == 0;
        (coloured && p.windowsGlow ? glow : m)
            .AddBox({centre.x - size.x / 2 + (static_cast<float>(i) + 0.5f) * step, centre.y, centre.z},
                    {step, size.y, size.z}, Opaque(coloured ? p.barriers : p.barrierStripe));
    }
}

// The glow builder is filled only when windowsGlow is set, by the same test as in StripedBoard.
// Both tests must agree, or coloured blocks would be collected and never drawn.
void BarrierLook(GameObject* o, engine::MeshBuilder& m, engine::MeshBuilder& glow,
                 const TrackTheme::Palette& p) {
    Look(o, m.Build());
    if (p.windowsGlow)
        Node(o, "Glow", glm::vec3(0.0f))
            ->AddComponent<engine::MeshRenderer>(glow.Build(), GlowIn(p.barriers));
}

void LowBarrier(GameObject* o, const LayoutObject& e, const TrackTheme::Palette& p) {
    const float w = SpanWidth(e), h = Height(e), len = Length(e);
    engine::MeshBuilder m, glow;
    // The board takes the upper half of the height and the feet the lower half. The collider below
    // still reaches down to the street, so the space between the feet is closed.
    StripedBoard(m, glow, {0.0f, h * 0.75f, 0.0f}, {w, h * 0.5f, len}, p);
    for (float side : {-1.0f, 1.0f})
        m.AddBox({side * (w / 2 - 0.3f), h * 0.25f, 0.0f}, {0.35f, h * 0.5f, len * 0.6f},
                 Opaque(p.barrierStripe));
    BarrierLook(o, m, glow, p);
    Box(o, {w, h, len}, {0.0f, h / 2, 0.0f});
    Barrier(o, TypeBarrier::normal, false);
}

void HighBarrier(GameObject* o, const LayoutObject& e, const TrackTheme::Palette& p) {
    const float w = SpanWidth(e), top = Height(e), len = Length(e);
    // A gap of zero or less takes the shared default.
    const float gap = e.gap > 0.0f ? e.gap : LayoutSizes::highBarrierGap;
    const float post = 2.0f * LayoutSizes::postHalfWidth;
    engine::MeshBuilder m, glow;
    // The board fills the space from the gap to the top: with a gap of 1.2 and a top of 3 it is
    // 1.8 high, centred at 2.1. Its collider has the same measures, which leaves the way under it
    // open.
    StripedBoard(m, glow, {0.0f, 0.5f * (gap + top), 0.0f}, {w, top - gap, len}, p);
    for (float side : {-1.0f, 1.0f})
        m.AddBox({side * (w - post) / 2, gap / 2, 0.0f}, {post, gap, len}, Opaque(p.barrierStripe));
    BarrierLook(o, m, glow, p);
    Box(o, {w, top - gap, len}, {0.0f, 0.5f * (gap + top), 0.0f});
    Barrier(o, TypeBarrier::normal, false);
    // The legs are drawn in the mesh above; these nodes only add colliders. Each leg is a barrier
    // with itself as parent, apart from the board, and its outer face is flush with the board's
    // end.
    for (float side : {-1.0f, 1.0f}) {
        GameObject* leg =
            Node(o, side < 0 ? "PostLeft" : "PostRight", {side * (w - post) / 2, 0.0f, 0.0f}, o->layer);
        Box(leg, {post, gap, len}, {0.0f, gap / 2, 0.0f});
        Barrier(leg, TypeBarrier::normal, false);
    }
}

void Ramp(GameObject* o, const LayoutObject& e, const TrackTheme::Palette& p) {
    const float len = Length(e), h = Height(e);
    // The board is as long as the slanted line, not its footprint: a length of 12 and a height of
    // 5 give a board of 13, tilted by about 22.6 degrees.
    const float slope = std::sqrt(len * len + h * h);
    const float angle = std::atan2(h, len);
    const float thickness = 0.3f;
    // The board hangs below the line from the street at its near end to the roof height at its
    // far end, so that its surface is that line: flush with the street where the hero runs on
    // and with the roof of the train behind it, the heights the route proof climbs.
    const glm::vec3 under = 0.5f * thickness * glm::vec3(0.0f, -std::cos(angle), std::sin(angle));
    GameObject* board = Node(o, "Slope", glm::vec3(0.0f, h / 2, 0.0f) + under, o->layer);
    // A negative turn about x lifts the end at positive z, so the hero, running that way, goes
    // uphill.
    board->transform()->SetLocalRotation(glm::angleAxis(-angle, glm::vec3(1.0f, 0.0f, 0.0f)));
    const glm::vec3 size(2.0f * InfoOf(e.kind).halfWidth, thickness, slope);
    // Lighter than the train it leads up to, so that the way onto the roof shows.
    Look(board, engine::Mesh::Box(size, glm::vec4(glm::mix(p.trains, glm::vec3(1.0f), 0.45f), 1.0f)));
    Box(board, size);
    Barrier(board, TypeBarrier::neverFall, false)->parentBarrier = o;
}

void SideWall(GameObject* o, const LayoutObject& e, const TrackTheme::Palette& p) {
    const float t = LayoutSizes::sideWallThickness, h = Height(e), len = Length(e);
    // The sign of laneFrom alone chooses the side: below 0 is left, 0 and above is right.
    const bool left = e.laneFrom < 0;
    // Objects has already moved the node to its lane centre. That x is taken off again, and the
    // wall is put just outside the track, so its inner face lies exactly at trackHalfWidth; y and
    // z are kept.
    o->transform()->SetLocalPosition(
        o->transform()->localPosition() +
        glm::vec3((left ? -1.0f : 1.0f) * (LayoutSizes::trackHalfWidth + t / 2), 0.0f, 0.0f) -
        glm::vec3(CentreX(e), 0.0f, 0.0f));
    Look(o, engine::Mesh::Box({t, h, len}, Shade(p.buildings, 0.6f)));
    o->GetComponent<engine::MeshRenderer>();
    Box(o, {t, h, len}, {0.0f, h / 2, 0.0f});
    BarrierInformation* wall = Barrier(o, TypeBarrier::normal, true);
    wall->supportSkis = e.supportSkis;
    wall->isWallLeft = left;
    wall->isWallRight = !left;
}

// An unseen trigger standing on the street. It has a percentShow of 100 and no model.
GameObject* Marker(GameObject* parent, const char* name, TypeItems type, glm::vec3 at, glm::vec3 size) {
    GameObject* m = Node(parent, name, at);
    Box(m, size, {0.0f, size.y / 2, 0.0f}, true);
    Item(m, type, 100);
    return m;
}

void Tunnel(GameObject* o, const LayoutObject& e, const TrackTheme::Palette& p) {
    const float len = Length(e), clear = Height(e), roof = LayoutSizes::tunnelRoof;
    const float w = 2.0f * LayoutSizes::trackHalfWidth;
    GameObject* top = Node(o, "Roof", {0.0f, clear + roof / 2, 0.0f}, o->layer);
    // The drawn roof is 2 wider than its collider, because it also covers the two walls, each 1
    // thick and just outside the track. The walls themselves have no collider.
    Look(top, engine::Mesh::Box({w + 2.0f, roof, len}, Shade(p.buildings, 0.5f)));
    Box(top, {w, roof, len});
    Barrier(top, TypeBarrier::neverFall, true)->parentBarrier = o;
    auto* cutAway = top->AddComponent<TunnelRoof>();
    // These halves repeat the size of the roof's box, with length along z, and must follow it when
    // the box changes.
    cutAway->halfLength = len / 2;
    cutAway->halfHeight = roof / 2;
    engine::MeshBuilder walls;
    for (float side : {-1.0f, 1.0f})
        walls.AddBox({side * (w / 2 + 0.5f), clear / 2, 0.0f}, {1.0f, clear, len}, Shade(p.buildings, 0.45f));
    Look(Node(o, "Walls", glm::vec3(0.0f)), walls.Build());
    // The two markers sit at the ends, in running order along positive z, and span the whole track
    // and clear height, so that no lane passes beside them.
    Marker(o, "StartTunnel", TypeItems::startTunner, {0.0f, 0.0f, -len / 2}, {w, clear, 0.5f});
    Marker(o, "EndTunnel", TypeItems::endTunner, {0.0f, 0.0f, len / 2}, {w, clear, 0.5f});
}

void Gate(GameObject* o, const LayoutObject& e, const TrackTheme::Palette& p) {
    const float h = Height(e), w = 2.0f * LayoutSizes::trackHalfWidth;
    engine::MeshBuilder arch;
    // The posts start 0.1 outside the track, so the solid-looking arch leaves all lanes free. The
    // only collider is the trigger between them.
    for (float side : {-1.0f, 1.0f})
        arch.AddBox({side * (w / 2 + 0.6f), h / 2, 0.0f}, {1.0f, h, 1.0f}, Shade(p.rails, 1.5f));
    arch.AddBox({0.0f, h - 0.5f, 0.0f}, {w + 2.2f, 1.0f, 1.0f}, Shade(p.rails, 1.5f));
    Look(o, arch.Build(), true);
    Box(o, {w, h, Length(e)}, {0.0f, h / 2, 0.0f}, true);
    Item(o, TypeItems::nextGate, e.percentShow)->pointFllow = Node(o, "PointFollow", {0.0f, h * 0.5f, 0.0f});
}

void Pickup(GameObject* o, const LayoutObject& e, TypeItems type) {
    const float len = Length(e);
    const float w = 2.0f * InfoOf(e.kind).halfWidth;
    // The whole node is raised, so model and trigger rise together. The trigger then covers from
    // e.y to e.y + 2.
    o->transform()->SetLocalPosition(o->transform()->localPosition() + glm::vec3(0.0f, e.y, 0.0f));
    GameObject* model = PickupModels::Build(type, o);
    Box(o, {w, 2.0f, len}, {0.0f, 1.0f, 0.0f}, true);
    ItemInformation* item = Item(o, type, e.percentShow);
    // A trampoline is a pad to land on, not a prize: it does not turn.
    if (type != TypeItems::trampoline) item->meshShow = model;
}

void Collapsing(GameObject* o, const LayoutObject& e, const TrackTheme::Palette& p) {
    // The piece is ground, not an obstacle, so the layer chosen in Objects is replaced. This must
    // come before the child is made, since the child copies o->layer.
    o->layer = Layer("QRX-Terrain");
    const glm::vec3 size(SpanWidth(e), kGroundDepth, Length(e));
    GameObject* piece = Node(o, "Piece", {0.0f, -kGroundDepth / 2, 0.0f}, o->layer);
    Look(piece, engine::Mesh::Box(size, Shade(p.ground, 1.15f)));
    Box(piece, size);
    // The script is told to move the child that holds both mesh and collider, while the layout
    // object stays where it is.
    piece->AddComponent<BonusRoadDown>()->parentTran = piece;
}

// Adds the parts for one kind to a node that is already named, layered and placed. There is no
// default case, so a new kind needs its own entry or it stays an empty node.
void BuildObject(GameObject* o, const LayoutObject& e, const TrackTheme::Palette& p) {
    const std::optional<TypeItems> fixed = InfoOf(e.kind).item;
    switch (e.kind) {
        case LayoutKind::trainStanding:
        case LayoutKind::trainMoving:
            Train(o, e, p);
            break;
        case LayoutKind::lowBarrier:
            LowBarrier(o, e, p);
            break;
        case LayoutKind::highBarrier:
            HighBarrier(o, e, p);
            break;
        case LayoutKind::ramp:
            Ramp(o, e, p);
            break;
        case LayoutKind::sideWall:
            SideWall(o, e, p);
            break;
        case LayoutKind::tunnel:
            Tunnel(o, e, p);
            break;
        case LayoutKind::sceneGate:
            Gate(o, e, p);
            break;
        case LayoutKind::collapsingRoad:
            Collapsing(o, e, p);
            break;
        case LayoutKind::bonusEntry:
        case LayoutKind::trampoline:
        case LayoutKind::pickup:
            // An item that belongs to the kind wins over the one written in the layout entry,
            // which is used only when the kind names none.
            Pickup(o, e, fixed.value_or(e.item));
            break;
    }
}

// Names the kinds that get a BarrierController in Objects. Ramps, walls, tunnels and collapsing
// pieces stay out, although some of them carry BarrierInformation.
bool IsPlaceableObstacle(LayoutKind kind) {
    return kind == LayoutKind::trainStanding || kind == LayoutKind::trainMoving ||
           kind == LayoutKind::lowBarrier || kind == LayoutKind::highBarrier;
}

// An entry without an id is named by its position, such as name3, and one with an id gets an
// underscore, such as name_a, which keeps the two forms apart.
std::string ObjectName(const LayoutObject& e, size_t index) {
    return std::string(InfoOf(e.kind).name) + (e.id.empty() ? std::to_string(index) : "_" + e.id);
}

// Displays and insteads of one kind; an `other` index is resolved once all insteads exist.
std::vector<GameObject*> Objects(GameObject* holder, const std::vector<LayoutObject>& list,
                                 float segmentLength, const TrackTheme::Palette& p) {
    std::vector<GameObject*> made;
    for (size_t i = 0; i < list.size(); ++i) {
        const LayoutObject& e = list[i];
        const bool solid = InfoOf(e.kind).solid;
        GameObject* o = Node(holder, ObjectName(e, i), {CentreX(e), 0.0f, e.LocalCentreZ(segmentLength)},
                             Layer(solid ? "QRX-Barrier" : "Default"));
        BuildObject(o, e, p);
        // Added after the parts, on the layout object itself. Length(e) is used so that an entry
        // with no length passes on the default its model was built with.
        if (IsPlaceableObstacle(e.kind)) {
            auto* placed = o->AddComponent<BarrierController>();
            placed->lengthBarrier = Length(e);
            placed->percentShow = e.percentShow;
            placed->speedMove = e.speedMove;
        }
        // Every entry adds exactly one object, so made[i] belongs to list[i]. LinkOthers depends
        // on this.
        made.push_back(o);
    }
    return made;
}

// The index in `other` counts within the insteads, also when the list being linked is the insteads
// themselves. A negative value means no alternative, and one past the end is ignored.
void LinkOthers(const std::vector<LayoutObject>& list, const std::vector<GameObject*>& made,
                const std::vector<GameObject*>& insteads) {
    for (size_t i = 0; i < list.size(); ++i) {
        const int other = list[i].other;
        if (other < 0 || static_cast<size_t>(other) >= insteads.size()) continue;
        // Pickups and gates hold their link in ItemInformation, placeable obstacles in
        // BarrierController, so both are tried.
        if (auto* item = made[i]->GetComponent<ItemInformation>())
            item->objectOther = insteads[static_cast<size_t>(other)];
        if (auto* barrier = made[i]->GetComponent<BarrierController>())
            barrier->objectOther = insteads[static_cast<size_t>(other)];
    }
}

// --- coins --------------------------------------------------------------------------------------

// A coin group is one pick-up standing at its first coin, over the coins it reveals when it
// comes near; it sits in a slot of its own, so that the segment reset starts the group (the
// grandchildren of coinDisplays) and its draw decides for the whole line.
GameObject* CoinGroupObject(GameObject* holder, const CoinGroup& g, size_t index, float segmentLength) {
    // The slot stands at the segment's start, so the z of its child is simply the distance along
    // the segment. With length 60 and a first coin at 20, the line is at -30 + 20 = -10 from the
    // middle.
    GameObject* slot = Node(holder, "Coins" + (g.id.empty() ? std::to_string(index) : "_" + g.id),
                            {static_cast<float>(g.lane) * kLane, 0.0f, -segmentLength / 2});
    const float first = g.CoinZ(0);
    GameObject* group = Node(slot, "Line", {0.0f, 0.0f, first});
    // The group node has neither model nor collider. Its percentShow is the one chance for the
    // line; the coins below it are all set to 100.
    Item(group, TypeItems::coin, g.percentShow)->checkShowItems = true;
    for (int i = 0; i < g.count; ++i) {
        // The z is taken relative to the first coin, because the line already stands there: coins
        // at 20, 22 and 24 get 0, 2 and 4. The height needs no such step, as the line is at y = 0.
        GameObject* coin = Node(group, "Coin" + std::to_string(i), {0.0f, g.CoinY(i), g.CoinZ(i) - first});
        Box(coin, glm::vec3(2.0f * kCoinRadius, 2.0f * kCoinRadius, 0.6f), glm::vec3(0.0f), true);
        Item(coin, TypeItems::coin, 100)->meshShow = PickupModels::Build(TypeItems::coin, coin);
    }
    // Returns the line and not its slot, since the line holds the ItemInformation that
    // LinkCoinOthers writes to.
    return group;
}

std::vector<GameObject*> Coins(GameObject* holder, const std::vector<CoinGroup>& groups,
                               float segmentLength) {
    std::vector<GameObject*> made;
    for (size_t i = 0; i < groups.size(); ++i)
        made.push_back(CoinGroupObject(holder, groups[i], i, segmentLength));
    return made;
}

void LinkCoinOthers(const std::vector<CoinGroup>& groups, const std::vector<GameObject*>& made,
                    const std::vector<GameObject*>& insteads) {
    for (size_t i = 0; i < groups.size(); ++i) {
        const int other = groups[i].other;
        if (other < 0 || static_cast<size_t>(other) >= insteads.size()) continue;
        // No null check is needed: each entry of `made` comes from CoinGroupObject, which adds the
        // ItemInformation.
        made[i]->GetComponent<ItemInformation>()->objectOther = insteads[static_cast<size_t>(other)];
    }
}

// Chooses the theme whose colours a segment gets: the first that lists its code, else the first
// from the same file, else the first of all. A segment listed by several themes is built once, in
// the colours of the first. The result is null only for a layout with no theme.
const TrackTheme* ThemeOf(const TrackLayout& layout, const TrackSegment& s) {
    for (const TrackTheme& t : layout.themes())
        if (std::find(t.listTerrain.begin(), t.listTerrain.end(), s.codeTerrain) != t.listTerrain.end())
            return &t;
    for (const TrackTheme& t : layout.themes())
        if (t.file == s.file) return &t;
    return layout.themes().empty() ? nullptr : &layout.themes().front();
}

}  // namespace

GameObject* SegmentBuilder::Build(const TrackSegment& s, const TrackTheme::Palette& palette,
                                  GameObject* parent) {
    GameObject* root = GameObject::Create("Terrain" + s.codeTerrain, parent);
    auto* info = root->AddComponent<TerrainInformation>();
    info->codeTerrain = s.codeTerrain;
    info->lengthTerrain = s.lengthTerrain;
    info->listTerrainRan = s.listTerrainRan;
    info->percentRan = s.percentRan;
    info->percentRanTop = s.percentRanTop;
    info->supportMenu = s.supportMenu;
    Ground(root, s, palette);
    Street(root, s, palette);
    // Must follow Street, which creates the node.
    info->objectTwoSide = root->FindChild("Street");
    info->containDisplays = Node(root, "containDisplays", glm::vec3(0.0f));
    info->containInsteads = Node(root, "containInsteads", glm::vec3(0.0f));
    info->coinDisplays = Node(root, "coinDisplays", glm::vec3(0.0f));
    info->coinInsteads = Node(root, "coinInsteads", glm::vec3(0.0f));
    // Insteads and displays are all created before any linking, because an entry may point to an
    // instead that comes later in the list.
    const auto insteads = Objects(info->containInsteads.get(), s.insteads, s.lengthTerrain, palette);
    const auto displays = Objects(info->containDisplays.get(), s.displays, s.lengthTerrain, palette);
    LinkOthers(s.insteads, insteads, insteads);
    LinkOthers(s.displays, displays, insteads);
    const auto coinInsteads = Coins(info->coinInsteads.get(), s.coinInsteads, s.lengthTerrain);
    const auto coinDisplays = Coins(info->coinDisplays.get(), s.coinDisplays, s.lengthTerrain);
    // Coin groups link only to coin insteads; their indexes are separate from those of the layout
    // objects.
    LinkCoinOthers(s.coinInsteads, coinInsteads, coinInsteads);
    LinkCoinOthers(s.coinDisplays, coinDisplays, coinInsteads);
    return root;
}

bool SegmentBuilder::Fill(CreatePoolTerrains& pool, GameObject& holder, const TrackLayout& layout) {
    // Leaves before the pool is touched, so on false the caller finds its lists as they were.
    if (layout.themes().empty()) return false;
    for (const TrackSegment& s : layout.segments()) {
        const TrackTheme* theme = ThemeOf(layout, s);
        pool.listTypeTerrain.emplace_back(Build(s, theme ? theme->palette : TrackTheme::Palette{}, &holder));
    }
    // Themes are numbered without a gap; each one's pool is listUseTerrain[index].
    std::vector<const TrackTheme*> byIndex;
    for (const TrackTheme& t : layout.themes()) byIndex.push_back(&t);
    // Pointers are sorted, not the themes, as the layout is const. The position in
    // listSceneTerrain matches the theme's index only when the indexes run from 0 without a gap.
    std::sort(byIndex.begin(), byIndex.end(), [](auto* a, auto* b) { return a->index < b->index; });
    for (const TrackTheme* t : byIndex) pool.listSceneTerrain.emplace_back(t->listTerrain);
    return true;
}

// Together with BonusThemes this splits the themes in two by their bonus flag. The numbers come
// back in rising order, and the list is empty when there is no theme of that kind.
std::vector<int> SegmentBuilder::NormalThemes(const TrackLayout& layout) {
    std::vector<int> themes;
    for (const TrackTheme& t : layout.themes())
        if (!t.bonus) themes.push_back(t.index);
    std::sort(themes.begin(), themes.end());
    return themes;
}

std::vector<int> SegmentBuilder::BonusThemes(const TrackLayout& layout) {
    std::vector<int> themes;
    for (const TrackTheme& t : layout.themes())
        if (t.bonus) themes.push_back(t.index);
    std::sort(themes.begin(), themes.end());
    return themes;
}

}  // namespace Korvane::Dashvale
