#pragma once
#include <glm/glm.hpp>
#include <memory>
#include <string_view>

#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"

namespace engine {
class GameObject;
class MeshRenderer;
}  // namespace engine

namespace Korvane::Dashvale {

// Small helpers every procedural model uses: named nodes, merged coloured parts drawn with one
// shared plain material (the parts carry their colours), and glowing parts.
class ModelParts {
  public:
    static engine::GameObject* Node(engine::GameObject* parent, std::string_view name,
                                    glm::vec3 localPosition = glm::vec3(0.0f));
    static engine::MeshRenderer* Show(engine::GameObject* node, const engine::MeshBuilder& parts);
    // Lights itself (lamps, thrusters, a torch lens): the colour is added after lighting.
    static engine::MeshRenderer* Glow(engine::GameObject* node, const engine::MeshBuilder& parts,
                                      glm::vec3 color);
    static const std::shared_ptr<engine::Material>& Painted();
    // Darker (< 1) or lighter (> 1), alpha kept.
    static glm::vec4 Shade(glm::vec4 color, float factor);
    static glm::quat Euler(float x, float y, float z);
};

}  // namespace Korvane::Dashvale
