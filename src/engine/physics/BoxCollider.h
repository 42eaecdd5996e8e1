#pragma once
#include <glm/glm.hpp>

#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider final : public Collider {
  public:
    BoxCollider() : Collider(Shape::Kind::Box) {}
    glm::vec3 center{0.0f};  // local
    glm::vec3 size{1.0f};    // local, before the object's scale

    Shape localShape() const override;
};

}  // namespace engine
