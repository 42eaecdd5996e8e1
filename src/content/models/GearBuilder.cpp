/*
 * Builds four pieces of gear out of boxes, cylinders and spheres. Each method makes a root node
 * under the given parent, gathers the solid parts in one MeshBuilder and passes it to Show. All
 * but the magnet then fill a second builder with white shapes for a child node, whose colour is
 * given to Glow, which keeps the lit parts apart from the painted ones. Mirrored parts come from a
 * loop over -1 and 1 that flips x. The root is returned so the caller can place it.
 */
#include "content/models/GearBuilder.h"

#include "content/models/ModelParts.h"
#include "content/models/Pose.h"
#include "content/models/Skeleton.h"
#include "engine/core/GameObject.h"

namespace Korvane::Dashvale {
namespace {

using engine::MeshBuilder;
using V = glm::vec3;

constexpr glm::vec4 kRed{0.88f, 0.13f, 0.12f, 1.0f};
constexpr glm::vec4 kSilver{0.80f, 0.82f, 0.86f, 1.0f};
constexpr glm::vec4 kDark{0.14f, 0.14f, 0.16f, 1.0f};
constexpr glm::vec4 kLime{0.55f, 0.95f, 0.20f, 1.0f};
constexpr glm::vec4 kOrange{0.98f, 0.45f, 0.10f, 1.0f};
constexpr glm::vec4 kWhite{0.96f, 0.96f, 0.96f, 1.0f};
constexpr glm::vec4 kGlass{0.55f, 0.80f, 0.95f, 1.0f};

// Cylinders are upright along y; these lie along z.
glm::quat AlongZ() {
    // A quarter turn about x takes the y axis onto z.
    return ModelParts::Euler(90.0f, 0.0f, 0.0f);
}

}  // namespace

engine::GameObject* GearBuilder::Magnet(engine::GameObject* parent) {
    engine::GameObject* root = ModelParts::Node(parent, "ItemMagnet");
    MeshBuilder mb;
    // A horseshoe magnet gripped by its bend, the open end ahead of the hand.
    mb.AddBox(V(0.0f, -0.03f, 0.0f), V(0.07f, 0.08f, 0.06f), kDark);
    // Boxes take a centre and full sizes: 0.24 across reaches x = 0.12, just where the outer faces
    // of the two arms end (0.085 + 0.035).
    mb.AddBox(V(0.0f, -0.1f, 0.0f), V(0.24f, 0.07f, 0.07f), kRed);
    for (float s : {-1.0f, 1.0f}) {
        mb.AddBox(V(s * 0.085f, -0.22f, 0.0f), V(0.07f, 0.19f, 0.07f), kRed);
        // The tip starts at y = -0.31, inside the arm that ends at -0.315, and is 0.002 wider, so
        // no two faces lie in one plane where they overlap.
        mb.AddBox(V(s * 0.085f, -0.34f, 0.0f), V(0.072f, 0.06f, 0.072f), kSilver);
    }
    ModelParts::Show(root, mb);
    return root;
}

engine::GameObject* GearBuilder::Jetpack(engine::GameObject* parent) {
    engine::GameObject* root = ModelParts::Node(parent, "ItemRocket");
    MeshBuilder mb;
    mb.AddBox(V(0.0f, -0.05f, -0.02f), V(0.22f, 0.3f, 0.04f), kDark);
    for (float s : {-1.0f, 1.0f}) {
        mb.AddCylinder(V(s * 0.075f, -0.05f, -0.1f), 0.07f, 0.38f, 10, kRed);
        // Centred on the tank's top end (-0.05 + 0.19 = 0.14) with the tank's radius, so the
        // sphere rounds it off.
        mb.AddSphere(V(s * 0.075f, 0.14f, -0.1f), 0.07f, 4, 10, kSilver);
        mb.AddCylinder(V(s * 0.075f, -0.27f, -0.1f), 0.05f, 0.07f, 10, kDark);
        mb.AddBox(V(s * 0.15f, -0.2f, -0.1f), V(0.05f, 0.12f, 0.012f), kSilver);
        // Straps over the shoulder and down the chest.
        mb.AddBox(V(s * 0.1f, 0.2f, 0.11f), V(0.045f, 0.02f, 0.26f), kDark);
        mb.AddBox(V(s * 0.1f, 0.08f, 0.235f), V(0.045f, 0.24f, 0.015f), kDark);
    }
    // Joins the two chest straps and stands 0.005 in front of them.
    mb.AddBox(V(0.0f, 0.0f, 0.24f), V(0.22f, 0.04f, 0.015f), kSilver);
    ModelParts::Show(root, mb);
    MeshBuilder flame;
    for (float s : {-1.0f, 1.0f}) {
        // Starts at y = -0.30, just inside the nozzle that ends at -0.305; the second, thinner
        // piece overlaps this one by 0.01 to taper the flame.
        flame.AddCylinder(V(s * 0.075f, -0.35f, -0.1f), 0.04f, 0.1f, 8, glm::vec4(1.0f));
        flame.AddCylinder(V(s * 0.075f, -0.43f, -0.1f), 0.022f, 0.08f, 6, glm::vec4(1.0f));
    }
    ModelParts::Glow(ModelParts::Node(root, "Flame"), flame, V(1.0f, 0.55f, 0.12f));
    return root;
}

engine::GameObject* GearBuilder::Sneaker(Side side, engine::GameObject* parent) {
    // The left side is -x, so multiplying by this puts the stripe and the wing on the outer side
    // of either foot.
    const float out = side == Side::Left ? -1.0f : 1.0f;
    engine::GameObject* root =
        ModelParts::Node(parent, side == Side::Left ? "ItemShoeLeft" : "ItemShoeRight");
    MeshBuilder mb;
    // Built round the middle of the shoe it covers; the sole meets the ground.
    mb.AddBox(V(0.0f, 0.005f, 0.0f), V(0.15f, 0.09f, 0.27f), kLime);
    // Slightly wider and longer than the shoe body and 0.001 lower (-0.041 against -0.04), so the
    // white rim shows and the sole is what touches down.
    mb.AddBox(V(0.0f, -0.035f, 0.0f), V(0.156f, 0.012f, 0.276f), kWhite);
    mb.AddBox(V(0.0f, 0.06f, -0.06f), V(0.14f, 0.06f, 0.13f), ModelParts::Shade(kLime, 0.8f));
    mb.AddBox(V(out * 0.076f, 0.01f, 0.02f), V(0.006f, 0.03f, 0.16f), kOrange);
    mb.AddBox(V(0.0f, 0.052f, 0.06f), V(0.09f, 0.01f, 0.1f), kWhite);
    // A little wing on the outside of the ankle.
    mb.AddBox(V(out * 0.085f, 0.07f, -0.08f), V(0.01f, 0.07f, 0.11f), kWhite,
              ModelParts::Euler(-25.0f, 0.0f, 0.0f));
    ModelParts::Show(root, mb);
    MeshBuilder heel;
    // Reaches from z = -0.15 to -0.13 and so stands 0.015 out of the heel, whose back is at
    // -0.135.
    heel.AddCylinder(V(0.0f, 0.0f, -0.14f), 0.028f, 0.02f, 8, glm::vec4(1.0f), AlongZ());
    ModelParts::Glow(ModelParts::Node(root, "Glow"), heel, V(0.3f, 0.95f, 1.0f));
    return root;
}

engine::GameObject* GearBuilder::Hoverbike(engine::GameObject* parent) {
    engine::GameObject* root = ModelParts::Node(parent, "ItemCable");
    MeshBuilder mb;
    const float seat = Skeleton::kSeatTop;
    mb.AddBox(V(0.0f, 0.45f, 0.05f), V(0.3f, 0.24f, 1.3f), kOrange);
    mb.AddBox(V(0.0f, 0.62f, 0.55f), V(0.28f, 0.22f, 0.4f), kOrange, ModelParts::Euler(-20.0f, 0.0f, 0.0f));
    mb.AddBox(V(0.0f, 0.84f, 0.62f), V(0.26f, 0.2f, 0.02f), kGlass, ModelParts::Euler(-30.0f, 0.0f, 0.0f));
    // The centre is half the cushion's height below kSeatTop, so its upper face lies exactly
    // there; a new thickness needs a new offset.
    mb.AddBox(V(0.0f, seat - 0.04f, -0.08f), V(0.28f, 0.08f, 0.5f), kDark);
    mb.AddBox(V(0.0f, 0.6f, -0.55f), V(0.3f, 0.16f, 0.3f), kOrange);
    // Only 0.003 wider than the hull on each side, enough to show as a stripe.
    mb.AddBox(V(0.0f, 0.46f, 0.05f), V(0.306f, 0.05f, 1.2f), kDark);
    // Bars, stem and grips where the rider's hands come.
    mb.AddBox(V(0.0f, 0.86f, 0.4f), V(0.04f, 0.26f, 0.04f), kDark);
    mb.AddBox(V(0.0f, 0.98f, 0.42f), V(0.6f, 0.03f, 0.03f), kDark);
    for (float s : {-1.0f, 1.0f}) {
        mb.AddBox(V(s * 0.28f, 0.98f, 0.42f), V(0.07f, 0.045f, 0.045f), kDark);
        // Hover pods behind and ahead of the rider's legs, struts to the hull.
        mb.AddCylinder(V(s * 0.3f, 0.3f, -0.42f), 0.11f, 0.62f, 10, kSilver, AlongZ());
        // A band round the pod, its radius 0.003 larger so that it isn't hidden inside.
        mb.AddCylinder(V(s * 0.3f, 0.3f, -0.42f), 0.113f, 0.1f, 10, kOrange, AlongZ());
        mb.AddCylinder(V(s * 0.26f, 0.32f, 0.72f), 0.08f, 0.36f, 10, kSilver, AlongZ());
        mb.AddBox(V(s * 0.2f, 0.34f, -0.42f), V(0.12f, 0.05f, 0.2f), kDark);
        mb.AddBox(V(s * 0.19f, 0.34f, 0.72f), V(0.1f, 0.04f, 0.12f), kDark);
        mb.AddBox(V(s * 0.24f, 0.17f, 0.28f), V(0.14f, 0.03f, 0.1f), kDark);  // foot pegs
        mb.AddBox(V(s * 0.09f, 0.35f, 0.28f), V(0.18f, 0.03f, 0.03f), kDark);
        mb.AddBox(V(s * 0.12f, 0.66f, 0.8f), V(0.06f, 0.05f, 0.02f), kWhite);
    }
    ModelParts::Show(root, mb);
    MeshBuilder pods;
    for (float s : {-1.0f, 1.0f}) {
        // Lies against the underside of the rear pod, which is at 0.3 - 0.11 = 0.19; the next disc
        // does the same for the front pod at 0.24.
        pods.AddCylinder(V(s * 0.3f, 0.185f, -0.42f), 0.08f, 0.012f, 10, glm::vec4(1.0f));
        pods.AddCylinder(V(s * 0.26f, 0.235f, 0.72f), 0.055f, 0.012f, 10, glm::vec4(1.0f));
        // Closes the rear pod's back end, at z = -0.42 - 0.31 = -0.73.
        pods.AddCylinder(V(s * 0.3f, 0.3f, -0.735f), 0.085f, 0.012f, 10, glm::vec4(1.0f), AlongZ());
    }
    ModelParts::Glow(ModelParts::Node(root, "Glow"), pods, V(0.3f, 0.9f, 1.0f));
    return root;
}

}  // namespace Korvane::Dashvale
