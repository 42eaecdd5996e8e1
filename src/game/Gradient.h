#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <span>

#include "engine/core/Component.h"

namespace Korvane::Dashvale {

// A two-colour wash over an interface element: EndColor on the bottom (or left) edge, StartColor
// on the top (or right), applied to the element's vertices whenever its mesh is rebuilt.
class Gradient : public engine::Component {
  public:
    enum class Type : int { Vertical = 0, Horizontal = 1 };
    struct Vertex {
        glm::vec2 position{0.0f};
        glm::u8vec4 color{255};
    };

    Gradient() = default;
    Gradient(const Gradient&) = default;

    Type GradientType = Type::Vertical;
    float Offset = 0.0f;
    glm::u8vec4 StartColor{255, 255, 255, 255};
    glm::u8vec4 EndColor{0, 0, 0, 255};

    // Recolours a freshly built mesh; nothing while the component is not active.
    void ModifyMesh(std::span<Vertex> vertices) const;
    glm::u8vec4 ColorAt(float t) const;
};

}  // namespace Korvane::Dashvale
