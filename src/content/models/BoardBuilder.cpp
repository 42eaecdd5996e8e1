/*
 * Turns a BoardLook into geometry made of boxes and thin cylinders. DeckMesh stacks copies of one
 * outline at different heights, lays the decal on the grip and adds the fittings, all in one
 * MeshBuilder; Build puts that mesh on the root and hangs the separately built pads under it as a
 * glowing child. Heights are measured from Skeleton::kDeckTop and give the centre of a part, so
 * changing one thickness also means moving its neighbours.
 */
#include "content/models/BoardBuilder.h"

#include <cmath>

#include "content/models/BoardCatalog.h"
#include "content/models/ModelParts.h"
#include "content/models/Skeleton.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"

namespace Korvane::Dashvale {
namespace {

using engine::MeshBuilder;
using V = glm::vec3;

constexpr glm::vec4 kDarkMetal{0.35f, 0.36f, 0.40f, 1.0f};
constexpr float kGrip = 0.006f;   // the top sheet's thickness
constexpr float kDecal = 0.004f;  // paint on top of it

glm::quat Yaw(float degrees) {
    return ModelParts::Euler(0.0f, degrees, 0.0f);
}

// How far a rounded or pointed end reaches past the straight part of the deck.
float Cap(BoardEnd end, float width) {
    return end == BoardEnd::Round || end == BoardEnd::Pointed ? width * 0.5f : 0.0f;
}

// Adds one end piece where the straight deck stops, at `z`. Round and pointed pieces are centred
// there, with their inner half sunk into the deck, so only the swallow tail needs `towards`: +1 at
// the nose, -1 at the tail.
void AddEnd(MeshBuilder& mb, BoardEnd end, float y, float z, float w, float t, float towards, glm::vec4 c) {
    switch (end) {
        case BoardEnd::Round:
            mb.AddCylinder(V(0.0f, y, z), w * 0.5f, t, 12, c);
            break;
        case BoardEnd::Pointed:
            // Turned by 45 degrees, a square of side w * 0.7071 has a diagonal of w: its side
            // corners meet the deck's edges and its tip reaches the w / 2 that Cap() returns. For
            // w = 0.25 that is 0.125.
            mb.AddBox(V(0.0f, y, z), V(w * 0.7071f, t, w * 0.7071f), c, Yaw(45.0f));
            break;
        case BoardEnd::Swallow: {
            // Two prongs flaring out behind the straight part.
            const float p = 0.14f;
            for (float s : {-1.0f, 1.0f})
                mb.AddBox(V(s * w * 0.29f, y, z + towards * p * 0.5f), V(w * 0.42f, t, p), c,
                          Yaw(-s * towards * 10.0f));
            break;
        }
        case BoardEnd::Square:
            break;
    }
}

// A four-pointed sparkle.
void Sparkle(MeshBuilder& mb, V at, float size, glm::vec4 c) {
    mb.AddBox(at, V(size, kDecal, size * 0.25f), c);
    mb.AddBox(at, V(size * 0.25f, kDecal, size), c);
    mb.AddBox(at + V(0.0f, 0.001f, 0.0f), V(size * 0.45f, kDecal, size * 0.45f), c, Yaw(45.0f));
}

}  // namespace

// Draws the silhouette as one layer centred on height `y`, taking the reach of round or pointed
// ends off the straight box first. With length 1, width 0.25 and round ends the box runs from
// -0.375 to 0.375 and each cap adds 0.125. An inset shortens the board and the cap radius alike,
// so the cap centres stay at 0.375 and the border is equally wide round the curve.
void BoardBuilder::Outline(MeshBuilder& mb, const BoardLook& look, float y, float t, float inset,
                           glm::vec4 c) {
    const float w = look.width - 2.0f * inset, l = look.length - 2.0f * inset;
    const float noseAt = l * 0.5f - Cap(look.nose, w);
    // Cap() gives 0 for a swallow tail, so its prongs' length is reserved here; 0.14 must stay
    // equal to `p` in AddEnd.
    const float tailAt = -l * 0.5f + (look.tail == BoardEnd::Swallow ? 0.14f : Cap(look.tail, w));
    mb.AddBox(V(0.0f, y, (noseAt + tailAt) * 0.5f), V(w, t, noseAt - tailAt), c);
    AddEnd(mb, look.nose, y, noseAt, w, t, 1.0f, c);
    AddEnd(mb, look.tail, y, tailAt, w, t, -1.0f, c);
}

// `y` is the centre height of the decal sheets. Details laid over another colour are lifted by 1
// to 3 mm, because surfaces in the same plane would flicker. Some decals scale with the board,
// while others, such as Zigzag, use fixed metres and need a deck big enough to hold them.
void BoardBuilder::Paint(MeshBuilder& mb, const BoardLook& look, float y) {
    const float l = look.length, w = look.width;
    const glm::vec4 p = look.paint, r = look.rim;
    switch (look.decal) {
        case BoardDecal::Stripe:
            mb.AddBox(V(0.0f, y, 0.0f), V(0.045f, kDecal, l * 0.78f), p);
            for (float s : {-1.0f, 1.0f}) mb.AddBox(V(s * w * 0.3f, y, 0.0f), V(0.012f, kDecal, l * 0.6f), p);
            break;
        case BoardDecal::Flame:
            for (float s : {-1.0f, 0.0f, 1.0f})
                mb.AddBox(V(s * 0.045f, y, l * 0.22f - std::abs(s) * 0.03f), V(0.05f, kDecal, 0.2f), p,
                          Yaw(s * 20.0f));
            for (float s : {-1.0f, 1.0f})
                mb.AddBox(V(s * 0.03f, y + 0.002f, l * 0.28f), V(0.035f, kDecal, 0.14f), r, Yaw(s * 15.0f));
            break;
        case BoardDecal::Wave:
            for (int row = 0; row < 3; ++row) {
                // The rows lie at 0.25, 0.05 and -0.15 of the length. Segments in a row turn
                // alternately one way and the other, which makes the wavy line.
                const float z = l * (0.25f - 0.2f * static_cast<float>(row));
                for (int seg = 0; seg < 4; ++seg) {
                    const float x = w * 0.85f * (-0.375f + 0.25f * static_cast<float>(seg));
                    mb.AddBox(V(x, y, z), V(w * 0.21f, kDecal, 0.03f), row == 1 ? r : p,
                              Yaw(seg % 2 ? 25.0f : -25.0f));
                }
            }
            break;
        case BoardDecal::Eyes: {
            const float z = l * 0.5f - 0.2f;
            for (float s : {-1.0f, 1.0f}) {
                mb.AddCylinder(V(s * 0.055f, y, z), 0.045f, kDecal, 10, p);
                mb.AddCylinder(V(s * 0.055f, y + 0.002f, z), 0.02f, kDecal, 8,
                               glm::vec4(0.05f, 0.05f, 0.05f, 1.0f));
            }
            mb.AddBox(V(0.0f, y, z - 0.06f), V(0.03f, kDecal, 0.03f), r, Yaw(45.0f));
            for (float z2 : {-0.12f, -0.24f})
                for (float s : {-1.0f, 1.0f})
                    mb.AddBox(V(s * 0.035f, y, z2), V(0.012f, kDecal, 0.09f), r, Yaw(s * -35.0f));
            break;
        }
        case BoardDecal::Zigzag:
            mb.AddBox(V(0.03f, y, 0.22f), V(0.05f, kDecal, 0.22f), p, Yaw(30.0f));
            mb.AddBox(V(-0.01f, y, 0.03f), V(0.05f, kDecal, 0.2f), p, Yaw(-35.0f));
            mb.AddBox(V(0.02f, y, -0.17f), V(0.05f, kDecal, 0.24f), p, Yaw(30.0f));
            break;
        case BoardDecal::Frost:
            // Each bar passes through the flake's centre, so three bars 60 degrees apart give six
            // arms.
            for (float z : {0.25f, 0.0f, -0.25f})
                for (float a : {0.0f, 60.0f, 120.0f})
                    mb.AddBox(V(0.0f, y, z), V(0.012f, kDecal, 0.13f), p, Yaw(a));
            break;
        case BoardDecal::Comet:
            mb.AddCylinder(V(0.03f, y + 0.002f, l * 0.25f), 0.05f, kDecal, 10, p);
            // The outer streaks are 0.07 shorter but sit 0.03 further forward, so all three start
            // almost level under the comet's head and trail off to different lengths.
            for (float s : {-1.0f, 0.0f, 1.0f})
                mb.AddBox(V(0.03f + s * 0.035f - 0.02f, y, l * 0.25f - 0.17f + std::abs(s) * 0.03f),
                          V(0.02f, kDecal, 0.3f - std::abs(s) * 0.07f), s == 0.0f ? p : r, Yaw(-8.0f));
            break;
        case BoardDecal::Rivets:
            for (float s : {-1.0f, 1.0f}) {
                // The plate reaches 0.4 of the width and 0.15 of the length from its centre;
                // rivets at 0.34 and 0.12 therefore stay inside its corners.
                mb.AddBox(V(0.0f, y, s * l * 0.22f), V(w * 0.8f, kDecal, l * 0.3f), p);
                for (float cx : {-1.0f, 1.0f})
                    for (float cz : {-1.0f, 1.0f})
                        mb.AddCylinder(V(cx * w * 0.34f, y + 0.003f, s * l * 0.22f + cz * l * 0.12f), 0.012f,
                                       0.008f, 6, kDarkMetal);
            }
            break;
        case BoardDecal::Stars: {
            Sparkle(mb, V(0.0f, y, l * 0.28f), 0.1f, p);
            const V small[] = {{-0.07f, y, 0.1f}, {0.06f, y, -0.02f}, {-0.04f, y, -0.2f}, {0.07f, y, -0.3f}};
            for (const V& at : small) Sparkle(mb, at, 0.05f, p);
            break;
        }
        case BoardDecal::Crest:
            for (float z : {0.28f, 0.12f, -0.04f})
                for (float s : {-1.0f, 1.0f})
                    mb.AddBox(V(s * w * 0.14f, y, z), V(0.014f, kDecal, w * 0.42f), p, Yaw(s * 55.0f));
            // Height, not call order, decides what shows: this diamond lies 1 mm above the larger
            // one added next and leaves it visible as a border.
            mb.AddBox(V(0.0f, y + 0.002f, -0.22f), V(0.05f, kDecal, 0.05f), look.deck, Yaw(45.0f));
            mb.AddBox(V(0.0f, y + 0.001f, -0.22f), V(0.07f, kDecal, 0.07f), p, Yaw(45.0f));
            break;
    }
}

void BoardBuilder::Trim(MeshBuilder& mb, const BoardLook& look) {
    const float top = Skeleton::kDeckTop, l = look.length, w = look.width, t = look.thickness;
    // Pod housings under the deck, where the glow comes out.
    for (float s : {-1.0f, 1.0f})
        mb.AddCylinder(V(0.0f, top - t - 0.01f, s * l * 0.28f), w * 0.38f, 0.02f, 10, look.under);
    // A fin's centre is half its height above the deck top, so it stands on the deck. Counts other
    // than 1 and 2 add none.
    if (look.fins == 1) mb.AddBox(V(0.0f, top + 0.035f, -l * 0.5f + 0.1f), V(0.012f, 0.07f, 0.12f), look.rim);
    if (look.fins == 2)
        for (float s : {-1.0f, 1.0f})
            mb.AddBox(V(s * w * 0.3f, top + 0.03f, -l * 0.5f + 0.1f), V(0.012f, 0.06f, 0.1f), look.rim);
    // Each bumper is 6 mm larger than the deck at the sides, above and below, and ends 0.5 mm
    // beyond half the length, so it encloses the edge.
    if (look.bumpers)
        for (float s : {-1.0f, 1.0f})
            mb.AddBox(V(0.0f, top - t * 0.5f, s * (l * 0.5f - 0.017f)), V(w + 0.012f, t + 0.012f, 0.035f),
                      look.under);
    if (look.wings)
        for (float s : {-1.0f, 1.0f})
            mb.AddBox(V(s * (w * 0.5f + 0.05f), top - t * 0.5f, -0.12f), V(0.11f, 0.012f, 0.24f), look.rim,
                      Yaw(s * 20.0f));
}

// The pads use the same z positions as the housings in Trim, and their upper face meets the
// housings' lower one at 0.02 below the deck's underside, so move both together. They are plain
// white here; Build passes the glow colour separately.
engine::MeshBuilder BoardBuilder::Pads(const BoardLook& look) {
    MeshBuilder mb;
    const float y = Skeleton::kDeckTop - look.thickness - 0.026f;
    for (float s : {-1.0f, 1.0f})
        mb.AddCylinder(V(0.0f, y, s * look.length * 0.28f), look.width * 0.3f, 0.012f, 10, glm::vec4(1.0f));
    return mb;
}

std::shared_ptr<engine::Mesh> BoardBuilder::DeckMesh(const BoardLook& look) {
    MeshBuilder mb;
    // Counting from kDeckTop, a thickness of 0.035 puts the deck at -0.035 to -0.006, the rim
    // sheet at -0.006 to 0 and the grip at 0 to 0.006. The thickness must exceed kGrip, or the
    // deck layer has no height left.
    const float top = Skeleton::kDeckTop, t = look.thickness;
    // The deck, a rim-coloured sheet on it and the grip inset on that: from above the rim shows
    // as a border round the grip.
    Outline(mb, look, top - kGrip - (t - kGrip) * 0.5f, t - kGrip, 0.0f, look.deck);
    Outline(mb, look, top - kGrip * 0.5f, kGrip, 0.0f, look.rim);
    Outline(mb, look, top + kGrip * 0.5f, kGrip, 0.014f, look.deck);
    Outline(mb, look, top - t - 0.004f, 0.008f, 0.02f, look.under);
    Paint(mb, look, top + kGrip + kDecal * 0.5f);
    Trim(mb, look);
    return mb.Build();
}

engine::GameObject* BoardBuilder::Build(const BoardLook& look, engine::GameObject* parent) {
    engine::GameObject* root = ModelParts::Node(parent, look.nodeName);
    root->AddComponent<engine::MeshRenderer>(DeckMesh(look), ModelParts::Painted());
    ModelParts::Glow(ModelParts::Node(root, "Glow"), Pads(look), look.glow);
    return root;
}

// The lookup comes first, so an unknown code leaves `parent` without a new node.
engine::GameObject* BoardBuilder::Build(std::string_view code, engine::GameObject* parent) {
    const BoardLook* look = BoardCatalog::Board(code);
    return look ? Build(*look, parent) : nullptr;
}

}  // namespace Korvane::Dashvale
