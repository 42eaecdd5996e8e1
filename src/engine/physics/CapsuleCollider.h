#pragma once
#include <glm/glm.hpp>

#include "engine/physics/Collider.h"

namespace engine {

// A cylinder with half-sphere caps along one local axis. `height` runs from cap end to cap end;
// below twice the radius the capsule is a sphere. The radius is scaled by the larger of the two
// other axes of the object's scale, the height by the scale along `direction`.
class CapsuleCollider final : public Collider {
  public:
    CapsuleCollider() : Collider(Shape::Kind::Capsule) {}
    glm::vec3 center{0.0f};
    float radius = 0.5f;
    float height = 2.0f;
    int direction = 1;  // 0 x, 1 y, 2 z

    Shape localShape() const override;
};

}  // namespace engine
