/*
 * Describes the box to the base class in local, unscaled values.
 */
#include "engine/physics/BoxCollider.h"

namespace engine {

Collider::Shape BoxCollider::localShape() const {
    Shape shape;
    shape.kind = Shape::Kind::Box;
    shape.center = center;
    shape.size = size;
    return shape;
}

}  // namespace engine
