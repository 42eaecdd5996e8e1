/*
 * Builds the coloured blocks of a character, one mesh builder per body part, from the clothing and
 * colour choices in a CharacterLook. Part functions size most blocks from the rig's plain flesh
 * blocks, widen them for build or loose clothes, then lay thinner details on the surfaces. Head
 * passes its builder through Face, Hair and Hat, and Torso through Top and Carried; these helpers
 * only append to what they are given. ReachOf runs Head and Torso again and measures the result.
 * Nothing is kept between calls, so parts can be built in any order.
 */
#include "content/models/CharacterMeshes.h"

#include <algorithm>

#include "content/models/ModelParts.h"
#include "content/models/Skeleton.h"

namespace Korvane::Dashvale {
namespace {

using engine::MeshBuilder;
using V = glm::vec3;

// Fixed colours that no look can change. They serve beyond their names: kEyeWhite also colours the
// spray can tops and a strip on the shoe, and kDark the belt, knee pads and hat bands, so changing
// one for the face alters those too.
constexpr glm::vec4 kEyeWhite{0.97f, 0.97f, 0.95f, 1.0f};
constexpr glm::vec4 kPupil{0.10f, 0.08f, 0.07f, 1.0f};
constexpr glm::vec4 kMouth{0.55f, 0.20f, 0.20f, 1.0f};
constexpr glm::vec4 kDark{0.12f, 0.12f, 0.14f, 1.0f};
constexpr glm::vec4 kSteel{0.62f, 0.64f, 0.68f, 1.0f};

// Used where a detail has the same base colour as the block it lies on, such as a hoodie's pocket,
// and would otherwise not stand out. The factors passed in this code are all below 1.
glm::vec4 Shade(glm::vec4 c, float f) {
    return ModelParts::Shade(c, f);
}
// Left lies along −x. Multiplying an x offset by this puts a detail on the outer side of a limb,
// and by its negative on the inner side.
float Sign(Side side) {
    return side == Side::Left ? -1.0f : 1.0f;
}

// Concerns the upper arm only. CropJacket counts as long here, though LowerArm ends its sleeve
// partway down the forearm, so a new short-sleeved top needs a case in both places.
bool LongSleeves(const CharacterLook& look) {
    return look.topStyle != TopStyle::Jersey;
}
// UpperLeg and LowerLeg both branch on this, so a shorts-like legwear added to the enum but not
// here would be drawn as full-length trousers on both segments.
bool ShortLegs(const CharacterLook& look) {
    return look.legwear == Legwear::Shorts || look.legwear == Legwear::SportShorts;
}

// The sleeve's colour: a vest shows the shirt's sleeves.
glm::vec4 Sleeve(const CharacterLook& look) {
    return look.topStyle == TopStyle::Vest ? look.inner : look.top;
}

// Girth of the limbs: heavier builds get thicker arms.
float Limb(const CharacterLook& look) {
    // Arms take only 60% of the extra girth: build 1.2 gives 1.12, 1.08 gives 1.048, and 1.0
    // leaves the rig's size unchanged.
    return 1.0f + (look.build - 1.0f) * 0.6f;
}

}  // namespace

// --- head ----------------------------------------------------------------------------------

void CharacterMeshes::Face(MeshBuilder& mb, const CharacterLook& look) {
    const glm::vec4 brow = look.hairStyle == HairStyle::Bald ? Shade(look.hair, 0.8f) : look.hair;
    // Eye, pupil, brow and ear are mirrored across x = 0. Depth decides what shows: the pupil's
    // front face is at z 0.153 and the eye white's at 0.147, so a pupil moved back by more than
    // 0.006 would vanish inside the white.
    for (float s : {-1.0f, 1.0f}) {
        mb.AddBox(V(s * 0.06f, 0.185f, 0.142f), V(0.055f, 0.05f, 0.01f), kEyeWhite);
        mb.AddBox(V(s * 0.055f, 0.18f, 0.148f), V(0.028f, 0.036f, 0.01f), kPupil);
        mb.AddBox(V(s * 0.06f, 0.228f, 0.145f), V(0.065f, 0.016f, 0.012f), brow);
        mb.AddBox(V(s * 0.135f, 0.16f, 0.0f), V(0.03f, 0.06f, 0.05f), Shade(look.skin, 0.95f));
    }
    mb.AddBox(V(0.0f, 0.14f, 0.15f), V(0.035f, 0.045f, 0.03f), Shade(look.skin, 0.9f));
    mb.AddBox(V(0.0f, 0.09f, 0.143f), V(0.07f, 0.016f, 0.01f), kMouth);
    if (look.moustache) mb.AddBox(V(0.0f, 0.114f, 0.152f), V(0.13f, 0.035f, 0.025f), look.hair);
}

void CharacterMeshes::Hair(MeshBuilder& mb, const CharacterLook& look) {
    const glm::vec4 h = look.hair;
    // The shared shell of crown, back and sides, used by Spiky, Ponytail, Quiff and Short. The
    // other styles lay out their own blocks because they need a different outline or bare sides.
    auto common = [&] {
        mb.AddBox(V(0.0f, 0.305f, 0.005f), V(0.275f, 0.04f, 0.275f), h);
        mb.AddBox(V(0.0f, 0.2f, -0.128f), V(0.27f, 0.2f, 0.03f), h);
        for (float s : {-1.0f, 1.0f}) mb.AddBox(V(s * 0.134f, 0.23f, -0.03f), V(0.015f, 0.12f, 0.2f), h);
    };
    switch (look.hairStyle) {
        case HairStyle::Spiky: {
            common();
            mb.AddBox(V(0.0f, 0.275f, 0.133f), V(0.25f, 0.05f, 0.025f), h);
            struct Spike {
                float x, z, tiltX, tiltZ;
            };
            // Seven spikes over the crown. The sign of tiltX follows z and that of tiltZ runs
            // against x, which keeps left and right mirrored; the middle spike stands upright and
            // tops out at y 0.40.
            for (Spike s :
                 {Spike{-0.085f, 0.07f, 15, 20}, Spike{0.0f, 0.085f, 22, 0}, Spike{0.085f, 0.07f, 15, -20},
                  Spike{-0.07f, -0.05f, -15, 18}, Spike{0.07f, -0.05f, -15, -18}, Spike{0.0f, -0.08f, -25, 0},
                  Spike{0.0f, 0.0f, 0, 0}})
                mb.AddBox(V(s.x, 0.35f, s.z), V(0.075f, 0.1f, 0.075f), h,
                          ModelParts::Euler(s.tiltX, 0, s.tiltZ));
            break;
        }
        case HairStyle::Ponytail:
            common();
            mb.AddBox(V(0.0f, 0.275f, 0.133f), V(0.26f, 0.045f, 0.025f), h);
            mb.AddBox(V(0.0f, 0.15f, -0.2f), V(0.075f, 0.24f, 0.07f), h, ModelParts::Euler(-25, 0, 0));
            // The tie spans y 0.23 to 0.27, below the BackwardCap's peak, which starts at 0.296,
            // so cap and ponytail can be worn together without one covering the other.
            mb.AddBox(V(0.0f, 0.25f, -0.158f), V(0.085f, 0.04f, 0.06f), look.accent);
            break;
        case HairStyle::Quiff:
            common();
            mb.AddBox(V(0.0f, 0.355f, 0.04f), V(0.21f, 0.11f, 0.21f), h, ModelParts::Euler(18, 0, 0));
            mb.AddBox(V(0.0f, 0.4f, 0.13f), V(0.18f, 0.07f, 0.09f), h, ModelParts::Euler(30, 0, 0));
            break;
        case HairStyle::Puffs:
            mb.AddBox(V(0.0f, 0.3f, 0.005f), V(0.27f, 0.03f, 0.27f), h);
            mb.AddBox(V(0.0f, 0.2f, -0.127f), V(0.265f, 0.18f, 0.02f), h);
            for (float s : {-1.0f, 1.0f}) mb.AddSphere(V(s * 0.1f, 0.345f, -0.03f), 0.085f, 4, 7, h);
            break;
        case HairStyle::Short:
            common();
            break;
        case HairStyle::Bob:
            mb.AddBox(V(0.0f, 0.305f, 0.0f), V(0.29f, 0.045f, 0.29f), h);
            for (float s : {-1.0f, 1.0f}) mb.AddBox(V(s * 0.14f, 0.17f, -0.005f), V(0.03f, 0.24f, 0.27f), h);
            mb.AddBox(V(0.0f, 0.17f, -0.135f), V(0.29f, 0.26f, 0.035f), h);
            mb.AddBox(V(0.0f, 0.262f, 0.138f), V(0.27f, 0.06f, 0.03f), h);
            break;
        case HairStyle::Cropped:
            mb.AddBox(V(0.0f, 0.3f, 0.005f), V(0.27f, 0.025f, 0.27f), h);
            mb.AddBox(V(0.0f, 0.22f, -0.127f), V(0.265f, 0.14f, 0.02f), h);
            break;
        case HairStyle::Bald:
            for (float s : {-1.0f, 1.0f}) mb.AddBox(V(s * 0.133f, 0.2f, -0.03f), V(0.015f, 0.09f, 0.1f), h);
            break;
    }
}

void CharacterMeshes::Hat(MeshBuilder& mb, const CharacterLook& look) {
    const glm::vec4 a = look.accent;
    switch (look.headwear) {
        case Headwear::None:
            break;
        case Headwear::BackwardCap:
            mb.AddBox(V(0.0f, 0.325f, -0.005f), V(0.285f, 0.055f, 0.285f), a);
            mb.AddBox(V(0.0f, 0.305f, -0.19f), V(0.22f, 0.018f, 0.12f), Shade(a, 0.8f));
            mb.AddBox(V(0.0f, 0.358f, 0.0f), V(0.04f, 0.015f, 0.04f), Shade(a, 0.8f));
            break;
        case Headwear::Cap:
            mb.AddBox(V(0.0f, 0.325f, 0.0f), V(0.285f, 0.06f, 0.285f), a);
            mb.AddBox(V(0.0f, 0.305f, 0.2f), V(0.23f, 0.018f, 0.16f), Shade(a, 0.85f));
            mb.AddBox(V(0.0f, 0.33f, 0.145f), V(0.06f, 0.04f, 0.01f), look.inner);
            break;
        case Headwear::Headband:
            // The band reaches 0.14 from the centre, just past the 0.135 of the Puffs hair. Bob's
            // sides reach 0.155 and would cover it.
            mb.AddBox(V(0.0f, 0.255f, 0.0f), V(0.28f, 0.035f, 0.28f), a);
            break;
        case Headwear::BucketHat:
            mb.AddCylinder(V(0.0f, 0.335f, 0.0f), 0.155f, 0.09f, 8, a);
            mb.AddCylinder(V(0.0f, 0.29f, 0.0f), 0.22f, 0.02f, 8, Shade(a, 0.9f));
            mb.AddCylinder(V(0.0f, 0.305f, 0.0f), 0.158f, 0.02f, 8, kDark);
            break;
        case Headwear::PeakedCap:
            mb.AddBox(V(0.0f, 0.305f, 0.0f), V(0.285f, 0.04f, 0.285f), kDark);
            // This crown takes the colour of the top so that it matches the uniform; the accent
            // goes only to the badge, whereas the other hats use it as their main colour.
            mb.AddBox(V(0.0f, 0.355f, 0.01f), V(0.32f, 0.065f, 0.32f), look.top);
            mb.AddBox(V(0.0f, 0.3f, 0.175f), V(0.24f, 0.02f, 0.1f), kDark, ModelParts::Euler(-8, 0, 0));
            mb.AddBox(V(0.0f, 0.335f, 0.146f), V(0.05f, 0.05f, 0.012f), a);
            break;
    }
}

MeshBuilder CharacterMeshes::Head(const CharacterLook& look) {
    MeshBuilder mb;
    const Flesh f = Skeleton::FleshOf(Bone::Head);
    // The neck spans y −0.03 to 0.05, so it dips below the head joint and runs up into the head
    // block.
    mb.AddBox(V(0.0f, 0.01f, 0.0f), V(0.1f, 0.08f, 0.1f), look.skin);
    mb.AddBox(f.center, f.size, look.skin);
    Face(mb, look);
    Hair(mb, look);
    Hat(mb, look);
    return mb;
}

// --- body ----------------------------------------------------------------------------------

void CharacterMeshes::Top(MeshBuilder& mb, const CharacterLook& look, float w, float d) {
    const glm::vec4 t = look.top, trim = look.trim;
    // Details are placed from these two surfaces. A panel 0.01 thick centred at front + 0.005
    // starts on the cloth and stands 0.01 proud; a second layer at + 0.011 starts just inside the
    // first. Faces left in the same plane would flicker against each other.
    const float front = d * 0.5f, back = -d * 0.5f;
    switch (look.topStyle) {
        case TopStyle::Hoodie:
            mb.AddBox(V(0.0f, 0.22f, 0.0f), V(w, 0.44f, d), t);
            mb.AddBox(V(0.0f, 0.41f, back - 0.02f), V(0.28f, 0.12f, 0.09f), Shade(t, 0.85f));
            mb.AddBox(V(0.0f, 0.11f, front + 0.005f), V(0.22f, 0.1f, 0.01f), Shade(t, 0.85f));
            for (float s : {-1.0f, 1.0f})
                mb.AddBox(V(s * 0.045f, 0.33f, front + 0.005f), V(0.015f, 0.1f, 0.01f), trim);
            mb.AddBox(V(0.0f, 0.025f, 0.0f), V(w + 0.006f, 0.05f, d + 0.006f), Shade(t, 0.8f));
            break;
        case TopStyle::CropJacket:
            // The jacket ends at y 0.12 and the shirt below rises to 0.14, so they overlap without
            // a gap. The trim band from 0.12 to 0.15 then covers the seam.
            mb.AddBox(V(0.0f, 0.28f, 0.0f), V(w, 0.32f, d), t);
            mb.AddBox(V(0.0f, 0.07f, 0.0f), V(w - 0.02f, 0.14f, d - 0.01f), look.inner);
            mb.AddBox(V(0.0f, 0.3f, front + 0.004f), V(0.1f, 0.26f, 0.008f), look.inner);
            mb.AddBox(V(0.0f, 0.43f, 0.0f), V(w * 0.8f, 0.03f, d + 0.01f), trim);
            mb.AddBox(V(0.0f, 0.135f, 0.0f), V(w + 0.004f, 0.03f, d + 0.004f), trim);
            break;
        case TopStyle::BigJacket:
            // The body is 0.04 deeper than d, which moves each surface out by 0.02. That is why
            // the zip and back panel sit at 0.024 here rather than the 0.004 used on the other
            // jackets.
            mb.AddBox(V(0.0f, 0.22f, 0.0f), V(w + 0.04f, 0.46f, d + 0.04f), t);
            mb.AddBox(V(0.0f, 0.44f, -0.01f), V(0.3f, 0.07f, d + 0.02f), trim);
            mb.AddBox(V(0.0f, 0.22f, front + 0.024f), V(0.02f, 0.42f, 0.008f), trim);
            mb.AddBox(V(0.0f, 0.02f, 0.0f), V(w + 0.046f, 0.04f, d + 0.046f), Shade(t, 0.75f));
            mb.AddBox(V(0.0f, 0.26f, back - 0.024f), V(0.2f, 0.08f, 0.008f), trim);
            break;
        case TopStyle::TrackJacket:
            mb.AddBox(V(0.0f, 0.22f, 0.0f), V(w, 0.44f, d), t);
            mb.AddBox(V(0.0f, 0.22f, front + 0.004f), V(0.02f, 0.42f, 0.008f), trim);
            mb.AddBox(V(0.0f, 0.43f, 0.0f), V(0.28f, 0.04f, d + 0.01f), trim);
            for (float s : {-1.0f, 1.0f})
                mb.AddBox(V(s * 0.13f, 0.33f, front + 0.004f), V(0.04f, 0.03f, 0.008f), look.accent);
            mb.AddBox(V(0.0f, 0.025f, 0.0f), V(w + 0.006f, 0.05f, d + 0.006f), Shade(t, 0.8f));
            break;
        case TopStyle::Vest:
            // The full block is the shirt, and the vest is thin panels on front and back. The two
            // upper panels stop at x ±0.05, leaving an open neck above the lower panel, and the
            // 0.1 wide trim at y 0.31 closes the bottom of that opening exactly. The sides stay
            // shirt-coloured, in keeping with Sleeve.
            mb.AddBox(V(0.0f, 0.22f, 0.0f), V(w, 0.44f, d), look.inner);
            mb.AddBox(V(0.0f, 0.17f, front + 0.005f), V(w - 0.02f, 0.3f, 0.01f), t);
            for (float s : {-1.0f, 1.0f})
                mb.AddBox(V(s * 0.11f, 0.37f, front + 0.005f), V(0.12f, 0.12f, 0.01f), t);
            mb.AddBox(V(0.0f, 0.22f, back - 0.005f), V(w - 0.02f, 0.42f, 0.01f), t);
            mb.AddBox(V(0.0f, 0.04f, front + 0.011f), V(w - 0.02f, 0.03f, 0.004f), trim);
            mb.AddBox(V(0.0f, 0.31f, front + 0.011f), V(0.1f, 0.02f, 0.004f), trim);
            mb.AddBox(V(0.0f, 0.43f, 0.02f), V(0.2f, 0.03f, 0.2f), look.inner);
            break;
        case TopStyle::Bomber:
            mb.AddBox(V(0.0f, 0.22f, 0.0f), V(w, 0.44f, d), t);
            mb.AddBox(V(0.0f, 0.025f, 0.0f), V(w + 0.008f, 0.05f, d + 0.008f), trim);
            mb.AddBox(V(0.0f, 0.435f, 0.0f), V(0.26f, 0.035f, d * 0.9f), trim);
            mb.AddBox(V(-0.09f, 0.33f, front + 0.004f), V(0.07f, 0.07f, 0.008f), look.accent);
            // A square turned 45 degrees makes a diamond. It ends 0.008 behind the back surface
            // and the accent square on it ends at 0.011, so the smaller one stays visible.
            mb.AddBox(V(0.0f, 0.26f, back - 0.004f), V(0.16f, 0.16f, 0.008f), trim,
                      ModelParts::Euler(0, 0, 45));
            mb.AddBox(V(0.0f, 0.26f, back - 0.009f), V(0.07f, 0.07f, 0.004f), look.accent);
            break;
        case TopStyle::Jersey:
            mb.AddBox(V(0.0f, 0.22f, 0.0f), V(w, 0.44f, d), t);
            mb.AddBox(V(0.0f, 0.3f, 0.0f), V(w + 0.006f, 0.06f, d + 0.006f), trim);
            mb.AddBox(V(0.0f, 0.42f, front + 0.004f), V(0.12f, 0.04f, 0.008f), trim);
            // A big 7 on the back, the side the camera sees.
            mb.AddBox(V(0.0f, 0.2f, back - 0.004f), V(0.14f, 0.16f, 0.008f), trim);
            mb.AddBox(V(0.0f, 0.255f, back - 0.009f), V(0.09f, 0.025f, 0.004f), look.accent);
            mb.AddBox(V(0.01f, 0.2f, back - 0.009f), V(0.025f, 0.11f, 0.004f), look.accent,
                      ModelParts::Euler(0, 0, -20));
            break;
        case TopStyle::Uniform: {
            mb.AddBox(V(0.0f, 0.22f, 0.0f), V(w, 0.44f, d), t);
            mb.AddBox(V(0.0f, 0.13f, 0.11f), V(w * 0.85f, 0.22f, 0.1f), t);  // the belly
            // The hi-vis vest round body and belly, with reflective bands.
            mb.AddBox(V(0.0f, 0.24f, 0.02f), V(w + 0.015f, 0.34f, d + 0.05f), trim);
            // With Torso's depth of 0.26 the vest spans z −0.135 to 0.175, which takes in the
            // belly's 0.16. The front band at 0.13 + 0.048 begins right on the vest's face. The
            // belly has a fixed z while the rest follows d, so a change of depth means placing it
            // again.
            for (float z : {front + 0.048f, back - 0.009f})
                mb.AddBox(V(0.0f, 0.17f, z), V(w + 0.016f, 0.035f, 0.006f), kSteel);
            mb.AddBox(V(0.0f, 0.43f, 0.02f), V(0.22f, 0.03f, 0.2f), look.inner);
            mb.AddBox(V(-0.1f, 0.33f, front + 0.052f), V(0.06f, 0.07f, 0.01f), look.accent);
            break;
        }
    }
    // Independent of the switch above, so headphones go with any top. In each cup the dark block
    // is wider in x but smaller in y and z, which leaves an accent-coloured rim around it.
    if (look.headphones) {
        mb.AddBox(V(0.0f, 0.46f, -0.075f), V(0.2f, 0.03f, 0.03f), kDark);
        for (float s : {-1.0f, 1.0f}) {
            mb.AddBox(V(s * 0.1f, 0.45f, 0.03f), V(0.05f, 0.09f, 0.09f), look.accent);
            mb.AddBox(V(s * 0.1f, 0.45f, 0.03f), V(0.055f, 0.06f, 0.06f), kDark);
        }
    }
}

void CharacterMeshes::Carried(MeshBuilder& mb, const CharacterLook& look, float d) {
    const float back = -d * 0.5f, front = d * 0.5f;
    switch (look.back) {
        case BackItem::None:
            // Returning instead of breaking skips the shoulder straps after the switch, which both
            // packs share.
            return;
        case BackItem::SmallPack:
            // The offset is half the pack's depth, so its inner face lies on the wearer's back.
            // BigPack keeps the same rule with 0.085 and 0.17.
            mb.AddBox(V(0.0f, 0.25f, back - 0.055f), V(0.26f, 0.28f, 0.11f), look.accent);
            mb.AddBox(V(0.0f, 0.17f, back - 0.115f), V(0.2f, 0.1f, 0.02f), Shade(look.accent, 0.8f));
            mb.AddBox(V(0.0f, 0.4f, back - 0.03f), V(0.12f, 0.03f, 0.03f), kDark);
            break;
        case BackItem::BigPack:
            mb.AddBox(V(0.0f, 0.22f, back - 0.085f), V(0.32f, 0.38f, 0.17f), look.accent);
            mb.AddBox(V(0.0f, 0.15f, back - 0.175f), V(0.24f, 0.14f, 0.02f), Shade(look.accent, 0.8f));
            // Turned a quarter about z so that its 0.36 length lies across the shoulders. Its
            // underside at y 0.39 sinks a little into the pack, which ends at 0.41.
            mb.AddCylinder(V(0.0f, 0.45f, back - 0.08f), 0.06f, 0.36f, 8, look.top,
                           ModelParts::Euler(0, 0, 90));
            break;
    }
    for (float s : {-1.0f, 1.0f})
        mb.AddBox(V(s * 0.1f, 0.28f, front + 0.006f), V(0.04f, 0.3f, 0.008f), Shade(look.accent, 0.7f));
}

MeshBuilder CharacterMeshes::Torso(const CharacterLook& look) {
    MeshBuilder mb;
    const Flesh f = Skeleton::FleshOf(Bone::Torso);
    const float w = f.size.x * look.build;
    // Build widens the torso but never deepens it; only the uniform has its own depth. Top and
    // Carried must get the same d, or a pack would float off the back or sink into it.
    const float d = look.topStyle == TopStyle::Uniform ? 0.26f : f.size.z;
    Top(mb, look, w, d);
    Carried(mb, look, d);
    return mb;
}

MeshBuilder CharacterMeshes::Pelvis(const CharacterLook& look) {
    MeshBuilder mb;
    const Flesh f = Skeleton::FleshOf(Bone::Hips);
    const float w = f.size.x * look.build;
    mb.AddBox(f.center, V(w, f.size.y, f.size.z), look.legs);
    mb.AddBox(V(0.0f, 0.055f, 0.0f), V(w + 0.01f, 0.04f, f.size.z + 0.01f), kDark);
    // The buckle's z is a fixed number, so it does not follow if the rig's pelvis depth changes,
    // unlike the belt.
    mb.AddBox(V(0.0f, 0.055f, 0.108f), V(0.05f, 0.03f, 0.01f), kSteel);
    if (look.sprayCans) {
        // The cans hang on the left hip. Their centres lie one radius, 0.03, outside the pelvis,
        // so they touch its side at any build. The front can takes the accent colour and the rear
        // one the trim.
        for (float z : {0.035f, -0.04f}) {
            mb.AddCylinder(V(-w * 0.5f - 0.03f, -0.03f, z), 0.03f, 0.13f, 8, z > 0 ? look.accent : look.trim);
            mb.AddCylinder(V(-w * 0.5f - 0.03f, 0.045f, z), 0.018f, 0.025f, 6, kEyeWhite);
        }
    }
    // The torch flag stands for the whole warden outfit: it also adds boots in LowerLeg, enlarges
    // the feet in Foot and puts the torch in the right Hand. Setting it on another look brings all
    // of these.
    if (look.torch) {  // a warden's belt: pouches and a radio
        for (float s : {-1.0f, 1.0f}) mb.AddBox(V(s * w * 0.5f, 0.03f, 0.05f), V(0.05f, 0.07f, 0.06f), kDark);
        mb.AddBox(V(w * 0.5f + 0.02f, 0.0f, -0.05f), V(0.04f, 0.1f, 0.05f), kDark);
        mb.AddBox(V(w * 0.5f + 0.02f, 0.09f, -0.06f), V(0.01f, 0.08f, 0.01f), kDark);
    }
    return mb;
}

// --- arms ----------------------------------------------------------------------------------

MeshBuilder CharacterMeshes::UpperArm(const CharacterLook& look, Side side) {
    MeshBuilder mb;
    const Flesh f = Skeleton::FleshOf(Bone::UpperArmL);
    // Girth scales x and z but not y, so the arm's length still matches the rig's joints. LowerArm
    // repeats the same formula and must be changed with it, or the sleeve would step at the elbow.
    // A big jacket on build 1.08 gives 1.048 × 1.18, about 1.24. The left bone's block serves both
    // sides.
    const float g = Limb(look) * (look.topStyle == TopStyle::BigJacket ? 1.18f : 1.0f);
    const V size(f.size.x * g, f.size.y, f.size.z * g);
    if (LongSleeves(look)) {
        mb.AddBox(f.center, size, Sleeve(look));
    } else {
        // The short sleeve ends at y −0.14 and the bare arm starts at −0.08 inside it, so no gap
        // shows. The trim is slightly wider than the sleeve and marks its edge.
        mb.AddBox(V(0.0f, -0.065f, 0.0f), V(size.x + 0.01f, 0.15f, size.z + 0.01f), look.top);
        mb.AddBox(V(0.0f, -0.18f, 0.0f), V(size.x * 0.9f, 0.2f, size.z * 0.9f), look.skin);
        mb.AddBox(V(0.0f, -0.13f, 0.0f), V(size.x + 0.014f, 0.025f, size.z + 0.014f), look.trim);
    }
    if (look.topStyle == TopStyle::TrackJacket)
        mb.AddBox(V(Sign(side) * (size.x * 0.5f + 0.003f), -0.13f, 0.0f), V(0.008f, 0.28f, 0.03f), look.trim);
    return mb;
}

MeshBuilder CharacterMeshes::LowerArm(const CharacterLook& look, Side side) {
    MeshBuilder mb;
    const Flesh f = Skeleton::FleshOf(Bone::LowerArmL);
    const float g = Limb(look) * (look.topStyle == TopStyle::BigJacket ? 1.18f : 1.0f);
    const V size(f.size.x * g, f.size.y, f.size.z * g);
    // Jersey leaves the forearm bare, CropJacket has a sleeve to y −0.12 with a wristband further
    // down, and any other top gets a full sleeve with a cuff. A hoodie's cuff uses the same shade
    // as its hem.
    switch (look.topStyle) {
        case TopStyle::Jersey:
            mb.AddBox(f.center, V(size.x * 0.9f, size.y, size.z * 0.9f), look.skin);
            break;
        case TopStyle::CropJacket:
            mb.AddBox(V(0.0f, -0.06f, 0.0f), V(size.x + 0.006f, 0.12f, size.z + 0.006f), look.top);
            mb.AddBox(V(0.0f, -0.17f, 0.0f), V(size.x * 0.9f, 0.12f, size.z * 0.9f), look.skin);
            mb.AddBox(V(0.0f, -0.2f, 0.0f), V(size.x, 0.03f, size.z), look.trim);
            break;
        default:
            mb.AddBox(f.center, size, Sleeve(look));
            mb.AddBox(V(0.0f, -0.215f, 0.0f), V(size.x + 0.008f, 0.03f, size.z + 0.008f),
                      look.topStyle == TopStyle::Hoodie ? Shade(look.top, 0.8f) : look.trim);
            break;
    }
    if (look.topStyle == TopStyle::TrackJacket)
        mb.AddBox(V(Sign(side) * (size.x * 0.5f + 0.003f), -0.11f, 0.0f), V(0.008f, 0.24f, 0.03f), look.trim);
    return mb;
}

MeshBuilder CharacterMeshes::Hand(const CharacterLook& look, Side side) {
    MeshBuilder mb;
    const Flesh f = Skeleton::FleshOf(Bone::HandL);
    mb.AddBox(f.center, f.size * V(Limb(look), 1.0f, 1.0f), look.skin);
    // The thumb goes on the inner side of the hand, hence the negated sign.
    mb.AddBox(V(-Sign(side) * 0.03f, -0.035f, 0.055f), V(0.03f, 0.05f, 0.03f), Shade(look.skin, 0.95f));
    if (look.torch && side == Side::Right) {
        // The torch points down along −y from the fist, its head ending at y −0.195. TorchLens
        // repeats these x and z positions, so the two have to be moved together.
        mb.AddCylinder(V(0.0f, -0.08f, 0.04f), 0.026f, 0.19f, 8, kDark);
        mb.AddCylinder(V(0.0f, -0.17f, 0.04f), 0.038f, 0.05f, 8, kSteel);
    }
    return mb;
}

MeshBuilder CharacterMeshes::TorchLens() {
    MeshBuilder mb;
    // Spans y −0.193 to −0.203, overlapping the torch head slightly and sticking out beyond it. It
    // is a mesh of its own, in plain white, so it can be drawn differently from the hand.
    mb.AddCylinder(V(0.0f, -0.198f, 0.04f), 0.03f, 0.01f, 8, glm::vec4(1.0f));
    return mb;
}

// Measures the finished meshes instead of keeping a table, so a new hat, hairstyle or pack counts
// without any change here. Each call builds both meshes, so the result is worth keeping. Arms,
// hips and a cap's forward peak are not covered.
BodyReach CharacterMeshes::ReachOf(const CharacterLook& look) {
    const Flesh head = Skeleton::FleshOf(Bone::Head), torso = Skeleton::FleshOf(Bone::Torso);
    const auto headMesh = Head(look).Build();
    const auto torsoMesh = Torso(look).Build();
    BodyReach reach;
    // Each distance is clamped at zero, so a look that stays within the plain block reports no
    // reach rather than a negative one. For the two backward distances the block's rear face comes
    // first in the subtraction because the rear is towards −z.
    reach.headTop = std::max(0.0f, headMesh->boundsMax().y - (head.center.y + head.size.y * 0.5f));
    reach.headBack = std::max(0.0f, (head.center.z - head.size.z * 0.5f) - headMesh->boundsMin().z);
    reach.back = std::max(0.0f, (torso.center.z - torso.size.z * 0.5f) - torsoMesh->boundsMin().z);
    reach.front = std::max(0.0f, torsoMesh->boundsMax().z - (torso.center.z + torso.size.z * 0.5f));
    return reach;
}

// --- legs ----------------------------------------------------------------------------------

MeshBuilder CharacterMeshes::UpperLeg(const CharacterLook& look, Side side) {
    MeshBuilder mb;
    const Flesh f = Skeleton::FleshOf(Bone::UpperLegL);
    // Baggy cloth widens here by 1.22 and in LowerLeg by 1.25, so the trousers flare slightly
    // downwards. Build has no effect on the legs.
    const float baggy = look.legwear == Legwear::Baggy ? 1.22f : 1.0f;
    const V size(f.size.x * baggy, f.size.y, f.size.z * baggy);
    if (ShortLegs(look)) {
        mb.AddBox(V(0.0f, -0.085f, 0.0f), V(size.x + 0.012f, 0.19f, size.z + 0.012f), look.legs);
        mb.AddBox(V(0.0f, -0.28f, 0.0f), V(size.x * 0.88f, 0.26f, size.z * 0.88f), look.skin);
        // The shorts' side lies 0.006 outside the leg block, so a 0.006 thick stripe centred at
        // 0.009 rests on it. The track pants' stripe uses 0.003 because that cloth is the leg
        // block itself.
        if (look.legwear == Legwear::SportShorts)
            mb.AddBox(V(Sign(side) * (size.x * 0.5f + 0.009f), -0.085f, 0.0f), V(0.006f, 0.19f, 0.04f),
                      look.top);
    } else {
        mb.AddBox(f.center, size, look.legs);
    }
    if (look.legwear == Legwear::TrackPants)
        mb.AddBox(V(Sign(side) * (size.x * 0.5f + 0.003f), -0.2f, 0.0f), V(0.006f, 0.42f, 0.03f), look.top);
    return mb;
}

MeshBuilder CharacterMeshes::LowerLeg(const CharacterLook& look, Side side) {
    MeshBuilder mb;
    const Flesh f = Skeleton::FleshOf(Bone::LowerLegL);
    const float baggy = look.legwear == Legwear::Baggy ? 1.25f : 1.0f;
    const V size(f.size.x * baggy, f.size.y, f.size.z * baggy);
    if (ShortLegs(look)) {
        const bool tall = look.legwear == Legwear::SportShorts;
        // The height where skin gives way to sock. At −0.06 the sock runs from −0.4 to −0.06, 0.34
        // tall; at −0.2 it is 0.2 tall. The skin reaches 0.005 past the line, and the widths 0.9,
        // 0.95 and 0.97 keep sock over skin and band over sock.
        const float sockTop = tall ? -0.06f : -0.2f;
        mb.AddBox(V(0.0f, (sockTop + 0.0f) * 0.5f, 0.0f), V(size.x * 0.9f, -sockTop + 0.01f, size.z * 0.9f),
                  look.skin);
        mb.AddBox(V(0.0f, (sockTop - 0.4f) * 0.5f, 0.0f), V(size.x * 0.95f, 0.4f + sockTop, size.z * 0.95f),
                  look.socks);
        mb.AddBox(V(0.0f, sockTop - 0.02f, 0.0f), V(size.x * 0.97f, 0.03f, size.z * 0.97f),
                  tall ? look.trim : look.accent);
    } else {
        mb.AddBox(f.center, size, look.legs);
        if (look.torch)  // boots to mid-shin
            mb.AddBox(V(0.0f, -0.32f, 0.0f), V(size.x + 0.02f, 0.16f, size.z + 0.02f), look.shoes);
    }
    // Fixed in the lower leg's space, so the pad covers the knee joint at y 0 and swings with the
    // shin. It applies to any legwear.
    if (look.kneePads) mb.AddBox(V(0.0f, -0.03f, 0.065f), V(0.13f, 0.11f, 0.03f), kDark);
    if (look.legwear == Legwear::TrackPants)
        mb.AddBox(V(Sign(side) * (size.x * 0.5f + 0.003f), -0.2f, 0.0f), V(0.006f, 0.4f, 0.03f), look.top);
    return mb;
}

MeshBuilder CharacterMeshes::Foot(const CharacterLook& look, Side side) {
    MeshBuilder mb;
    // Boots grow in width and length but not in height, so the sole's underside stays at y −0.08
    // and the character stands at the same level. The toe cap's z is scaled as well, to keep it at
    // the tip of the longer shoe.
    const float big = look.torch ? 1.1f : 1.0f;
    mb.AddBox(V(0.0f, -0.035f, 0.04f), V(0.13f * big, 0.07f, 0.24f * big), look.shoes);
    mb.AddBox(V(0.0f, -0.07f, 0.04f), V(0.135f * big, 0.02f, 0.245f * big), look.soles);
    mb.AddBox(V(0.0f, -0.045f, 0.145f * big), V(0.132f * big, 0.05f, 0.05f), Shade(look.shoes, 0.85f));
    mb.AddBox(V(Sign(side) * 0.066f * big, -0.035f, 0.03f), V(0.006f, 0.03f, 0.12f), look.soles);
    mb.AddBox(V(0.0f, 0.0f, 0.07f), V(0.08f, 0.012f, 0.1f), kEyeWhite);
    return mb;
}

}  // namespace Korvane::Dashvale
