/*
 * Copies the authored capsule settings into a Shape, tagged as a capsule, for worldShape() to
 * scale and place.
 */
#include "engine/physics/CapsuleCollider.h"

namespace engine {

Collider::Shape CapsuleCollider::localShape() const {
    Shape shape;
    shape.kind = Shape::Kind::Capsule;
    shape.center = center;
    shape.radius = radius;
    shape.height = height;
    shape.direction = direction;
    return shape;
}

}  // namespace engine
