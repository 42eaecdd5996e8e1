/*
 * Describes the sphere by its center and radius as set, without applying scale.
 */
#include "engine/physics/SphereCollider.h"

namespace engine {

Collider::Shape SphereCollider::localShape() const {
    Shape shape;
    shape.kind = Shape::Kind::Sphere;
    shape.center = center;
    shape.radius = radius;
    return shape;
}

}  // namespace engine
