/*
 * Builds the scenery behind the menu from plain boxes and sets the camera, sun and fog to suit it.
 * BuildStreet lays pavement, road and rails as long strips along z, then places buildings in pairs
 * on both sides, with sizes taken from a repeatable number sequence. The four public methods are
 * independent of one another; the fog settings are global, the rest hangs on the object passed in.
 */
#include "content/scenes/MenuBackdrop.h"

#include <array>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"

namespace Korvane::Dashvale {
namespace {

constexpr glm::vec4 kSky{0.98f, 0.80f, 0.62f, 1.0f};
constexpr float kStreetLength = 320.0f;
constexpr float kStreetStart = -20.0f;
constexpr float kBlock = 14.0f;  // spacing of the buildings along the street

using MaterialPtr = std::shared_ptr<engine::Material>;

MaterialPtr Look(glm::vec4 color, const char* name) {
    return std::make_shared<engine::Material>(color, name);
}

void Box(engine::GameObject& parent, const char* name, glm::vec3 centre, glm::vec3 size,
         const MaterialPtr& look) {
    engine::GameObject* box = engine::GameObject::Create(name, &parent);
    box->transform()->SetLocalPosition(centre);
    box->AddComponent<engine::MeshRenderer>(engine::Mesh::Box(size), look);
}

// A small fixed sequence, so the street looks the same on every start and in every picture.
float Wobble(int i) {
    // Unsigned multiplication wraps, which scatters neighbouring indices. The result runs from 0
    // to 0.999: i = 0 gives 0, i = 1 gives 0.889.
    const unsigned h = static_cast<unsigned>(i) * 2654435761u;
    return static_cast<float>((h >> 8) % 1000u) / 1000.0f;
}

}  // namespace

void MenuBackdrop::BuildCamera(engine::GameObject& root) {
    root.tag = "MainCamera";
    root.transform()->SetPosition({0.0f, 8.0f, -11.0f});
    root.transform()->SetEulerAngles({15.0f, 0.0f, 0.0f});
    auto* camera = root.AddComponent<engine::Camera>();
    // Reaches past the street's end at z = 300, about 311 ahead of the camera.
    camera->farClipPlane = 400.0f;
}

void MenuBackdrop::BuildLight(engine::GameObject& root) {
    root.transform()->SetEulerAngles({50.0f, -30.0f, 0.0f});
    auto* sun = root.AddComponent<engine::Light>();
    sun->color = {1.0f, 0.95f, 0.86f};
    sun->ambient = glm::vec3(0.45f);
}

void MenuBackdrop::BuildStreet(engine::GameObject& root) {
    // -20 + 160 = 140, so the long strips run from z = -20 to 300.
    const float middle = kStreetStart + kStreetLength / 2;
    // The heights are stacked: the pavement's top is at -0.1, the road's at 0, and the rails stand
    // on the road up to 0.15.
    Box(root, "Pavement", {0.0f, -0.6f, middle}, {60.0f, 1.0f, kStreetLength},
        Look({0.62f, 0.56f, 0.50f, 1}, "Pavement"));
    Box(root, "Road", {0.0f, -0.25f, middle}, {15.0f, 0.5f, kStreetLength},
        Look({0.36f, 0.34f, 0.33f, 1}, "Road"));
    const MaterialPtr rail = Look({0.62f, 0.55f, 0.47f, 1}, "Rail");
    // Lanes are 5 apart, with a rail 0.75 to each side of the middle: lane 1 has rails at x = 4.25
    // and 5.75.
    for (int lane = -1; lane <= 1; ++lane)
        for (float side : {-0.75f, 0.75f})
            Box(root, "Rail", {static_cast<float>(lane) * 5.0f + side, 0.075f, middle},
                {0.4f, 0.15f, kStreetLength}, rail);
    const std::array<MaterialPtr, 4> walls{
        Look({0.88f, 0.58f, 0.38f, 1}, "WallA"), Look({0.93f, 0.78f, 0.52f, 1}, "WallB"),
        Look({0.72f, 0.42f, 0.36f, 1}, "WallC"), Look({0.80f, 0.70f, 0.62f, 1}, "WallD")};
    int i = 0;
    // Steps of 14 over 320 give 23 rows, the last at z = 288, so 46 buildings.
    for (float z = kStreetStart; z < kStreetStart + kStreetLength; z += kBlock)
        for (float side : {-1.0f, 1.0f}) {
            const float height = 8.0f + 14.0f * Wobble(i);
            // The shifted index keeps depth from following height.
            const float depth = 8.0f + 4.0f * Wobble(i + 7);
            // Adding half the depth keeps the street-side wall at 12.5 however deep the building
            // is, and the 0.1 sets its foot on the pavement. The 2 taken off the block leaves a
            // gap to the next one.
            Box(root, "Building", {side * (12.5f + depth / 2), height / 2 - 0.1f, z},
                {depth, height, kBlock - 2.0f}, walls[static_cast<size_t>(i) % walls.size()]);
            ++i;
        }
}

void MenuBackdrop::ApplySceneLook() {
    engine::RenderSettings::fog = true;
    engine::RenderSettings::fogStartDistance = 45.0f;
    engine::RenderSettings::fogEndDistance = 190.0f;
    // Fog and backdrop share one colour, so distant buildings fade into the sky without a visible
    // edge.
    engine::RenderSettings::fogColor = kSky;
    engine::RenderSettings::backdropColor = kSky;
}

}  // namespace Korvane::Dashvale
