/*
 * Helpers for building models out of nodes and merged mesh parts. Node makes a named child, and
 * Show or Glow then hangs a renderer on it, with the shared plain material or a new glowing one.
 */
#include "content/models/ModelParts.h"

#include <string>

#include "content/models/PoseSolver.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"

namespace Korvane::Dashvale {

engine::GameObject* ModelParts::Node(engine::GameObject* parent, std::string_view name,
                                     glm::vec3 localPosition) {
    engine::GameObject* node = engine::GameObject::Create(std::string(name), parent);
    node->transform()->SetLocalPosition(localPosition);
    return node;
}

engine::MeshRenderer* ModelParts::Show(engine::GameObject* node, const engine::MeshBuilder& parts) {
    return node->AddComponent<engine::MeshRenderer>(parts.Build(), Painted());
}

engine::MeshRenderer* ModelParts::Glow(engine::GameObject* node, const engine::MeshBuilder& parts,
                                       glm::vec3 color) {
    auto material = std::make_shared<engine::Material>(glm::vec4(color, 1.0f), "Glow");
    // Slightly under the full colour, and set on a material of its own so other glowing parts keep
    // theirs.
    material->emissive = color * 0.85f;
    return node->AddComponent<engine::MeshRenderer>(parts.Build(), std::move(material));
}

// Made on the first call and then shared, so a change to it shows on every part drawn through
// Show.
const std::shared_ptr<engine::Material>& ModelParts::Painted() {
    static const auto material = std::make_shared<engine::Material>(glm::vec4(1.0f), "Painted");
    return material;
}

// Clamped after scaling: 0.8 lightened by 1.5 gives 1.0, not 1.2.
glm::vec4 ModelParts::Shade(glm::vec4 color, float factor) {
    return {glm::clamp(glm::vec3(color) * factor, 0.0f, 1.0f), color.a};
}

// Goes through PoseSolver so that models and poses turn angles into rotations the same way.
glm::quat ModelParts::Euler(float x, float y, float z) {
    return PoseSolver::Orientation({x, y, z});
}

}  // namespace Korvane::Dashvale
