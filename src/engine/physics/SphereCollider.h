#pragma once
#include <glm/glm.hpp>

#include "engine/physics/Collider.h"

namespace engine {

// The radius is scaled by the largest axis of the object's scale.
class SphereCollider final : public Collider {
  public:
    SphereCollider() : Collider(Shape::Kind::Sphere) {}
    glm::vec3 center{0.0f};
    float radius = 0.5f;

    Shape localShape() const override;
};

}  // namespace engine
