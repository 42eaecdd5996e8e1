/*
 * Builds a patrol car from boxes and cylinders in metres-like units with the nose along +z. The
 * bodywork, wheels and trim go into a single mesh that carries its colours in its vertices and is
 * shown on the root node. The four lamp groups become named child nodes of that root, each with
 * its own glow colour, so they can be found and changed apart from the body. Nothing is cached
 * here: each call to Build makes its meshes again.
 */
#include "content/models/PatrolCarBuilder.h"

#include "content/models/ModelParts.h"
#include "engine/core/GameObject.h"

namespace Korvane::Dashvale {
namespace {

using engine::MeshBuilder;
using V = glm::vec3;

constexpr glm::vec4 kWhite{0.95f, 0.95f, 0.93f, 1.0f};
constexpr glm::vec4 kNavy{0.12f, 0.18f, 0.36f, 1.0f};
constexpr glm::vec4 kOrange{0.98f, 0.50f, 0.10f, 1.0f};
constexpr glm::vec4 kGlass{0.16f, 0.22f, 0.34f, 1.0f};
constexpr glm::vec4 kTyre{0.08f, 0.08f, 0.09f, 1.0f};
constexpr glm::vec4 kMetal{0.55f, 0.57f, 0.60f, 1.0f};
constexpr glm::vec4 kTrim{0.20f, 0.20f, 0.22f, 1.0f};
constexpr glm::vec4 kGold{0.90f, 0.74f, 0.22f, 1.0f};

void Lamp(engine::GameObject* root, const char* name, const MeshBuilder& mb, V color) {
    ModelParts::Glow(ModelParts::Node(root, name), mb, color);
}

MeshBuilder Body() {
    MeshBuilder mb;
    mb.AddBox(V(0.0f, 0.62f, 0.0f), V(1.85f, 0.56f, 4.2f), kWhite);
    // Half of 1.87 is 0.935 against the body's 0.925, so the band stands 0.01 proud of the sides
    // and doesn't flicker against them. At 4.05 long it stops short of the body's ends.
    mb.AddBox(V(0.0f, 0.42f, 0.0f), V(1.87f, 0.18f, 4.05f), kNavy);
    mb.AddBox(V(0.0f, 0.72f, 0.0f), V(1.872f, 0.08f, 3.9f), kOrange);
    mb.AddBox(V(0.0f, 1.17f, -0.25f), V(1.65f, 0.54f, 2.1f), kWhite);
    mb.AddBox(V(0.0f, 1.45f, -0.25f), V(1.6f, 0.02f, 2.0f), kNavy);
    for (float s : {-1.0f, 1.0f}) {
        mb.AddBox(V(s * 0.826f, 1.2f, -0.25f), V(0.01f, 0.34f, 1.9f), kGlass);
        mb.AddBox(V(s * 0.832f, 1.2f, -0.3f), V(0.01f, 0.36f, 0.06f), kWhite);  // door pillar
        for (float z : {0.4f, -0.75f}) mb.AddBox(V(s * 0.937f, 0.7f, z), V(0.004f, 0.5f, 0.015f), kTrim);
        mb.AddBox(V(s * 0.937f, 0.86f, -0.15f), V(0.004f, 0.2f, 0.2f), kGold);
        mb.AddBox(V(s * 0.95f, 1.0f, 0.7f), V(0.12f, 0.08f, 0.06f), kWhite);
        for (float z : {1.35f, -1.35f}) {
            // The roll of 90 degrees about z lays the cylinder's axis along x. The radius equals
            // the centre height, 0.34, which puts the tyre's lowest point on y = 0; change both
            // together.
            mb.AddCylinder(V(s * 0.82f, 0.34f, z), 0.34f, 0.26f, 12, kTyre,
                           ModelParts::Euler(0.0f, 0.0f, 90.0f));
            mb.AddCylinder(V(s * 0.955f, 0.34f, z), 0.16f, 0.02f, 8, kMetal,
                           ModelParts::Euler(0.0f, 0.0f, 90.0f));
        }
    }
    mb.AddBox(V(0.0f, 1.2f, 0.8f), V(1.5f, 0.4f, 0.02f), kGlass);
    mb.AddBox(V(0.0f, 1.2f, -1.3f), V(1.5f, 0.36f, 0.02f), kGlass);
    for (float s : {-1.0f, 1.0f}) mb.AddBox(V(0.0f, 0.45f, s * 2.12f), V(1.8f, 0.2f, 0.1f), kTrim);
    mb.AddBox(V(0.0f, 0.66f, 2.101f), V(0.9f, 0.18f, 0.01f), kTrim);
    mb.AddBox(V(0.0f, 1.48f, -0.2f), V(1.1f, 0.06f, 0.32f), kTrim);  // light-bar base
    return mb;
}

}  // namespace

engine::GameObject* PatrolCarBuilder::Build(engine::GameObject* parent) {
    engine::GameObject* root = ModelParts::Node(parent, "PatrolCar");
    ModelParts::Show(root, Body());
    MeshBuilder amber, blue, head, tail;
    // The light-bar base ends at 1.48 + 0.03 = 1.51, exactly where these lamps begin (1.56 -
    // 0.05).
    amber.AddBox(V(-0.3f, 1.56f, -0.2f), V(0.46f, 0.1f, 0.26f), glm::vec4(1.0f));
    blue.AddBox(V(0.3f, 1.56f, -0.2f), V(0.46f, 0.1f, 0.26f), glm::vec4(1.0f));
    for (float s : {-1.0f, 1.0f}) {
        head.AddBox(V(s * 0.65f, 0.74f, 2.104f), V(0.3f, 0.12f, 0.02f), glm::vec4(1.0f));
        tail.AddBox(V(s * 0.7f, 0.76f, -2.104f), V(0.26f, 0.12f, 0.02f), glm::vec4(1.0f));
    }
    Lamp(root, "LightAmber", amber, V(1.0f, 0.6f, 0.1f));
    Lamp(root, "LightBlue", blue, V(0.2f, 0.45f, 1.0f));
    Lamp(root, "Headlights", head, V(1.0f, 0.97f, 0.85f));
    Lamp(root, "TailLights", tail, V(0.95f, 0.1f, 0.1f));
    return root;
}

}  // namespace Korvane::Dashvale
