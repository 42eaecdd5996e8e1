#include "engine/physics/Collider.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/BulletCollider.h"
#include "engine/physics/detail/BulletScene.h"

namespace engine {
namespace {

constexpr float kTinyScale = 1e-12f;

float MaxOf(const glm::vec3& v) {
    return std::max({v.x, v.y, v.z});
}

}  // namespace

Collider::Collider(const Collider& other)
    : Component(other), isTrigger(other.isTrigger), kind_(other.kind_) {}

Collider::~Collider() {
    if (slot_) slot_->scene->Unregister(*this);
}

void Collider::OnEnable() {
    if (PhysicsWorld* physics = PhysicsWorld::Get()) physics->scene().Register(*this);
}

void Collider::OnDisable() {
    if (slot_) slot_->scene->Unregister(*this);
}

Rigidbody* Collider::attachedRigidbody() const {
    // The search starts at the collider's own object and passes over disabled bodies, so a
    // disabled one lets a body further up take over.
    for (const GameObject* g = gameObject(); g; g = g->parent())
        for (const auto& component : g->components())
            if (auto* body = dynamic_cast<Rigidbody*>(component.get()); body && body->isActiveAndEnabled())
                return body;
    return nullptr;
}

// One pass over the world matrix gives position, rotation and scale together.
Collider::WorldShape Collider::worldShape() const {
    Shape s = localShape();
    glm::mat4 m = transform()->localToWorldMatrix();
    glm::vec3 axes[3] = {glm::vec3(m[0]), glm::vec3(m[1]), glm::vec3(m[2])};
    glm::vec3 scale(glm::length(axes[0]), glm::length(axes[1]), glm::length(axes[2]));

    WorldShape w;
    w.kind = s.kind;
    w.position = glm::vec3(m * glm::vec4(s.center, 1.0f));
    // An axis of almost no length can't be normalised without dividing by zero, so a flattened
    // object takes its rotation from the transform instead.
    if (scale.x > kTinyScale && scale.y > kTinyScale && scale.z > kTinyScale) {
        glm::mat3 basis(axes[0] / scale.x, axes[1] / scale.y, axes[2] / scale.z);
        // quat_cast needs a pure rotation. With scale (-1, 1, 1) the lengths are all 1 and the
        // first column is (-1, 0, 0); flipping it brings the determinant from -1 back to 1.
        if (glm::determinant(basis) < 0.0f) basis[0] = -basis[0];  // a mirrored object: shapes are symmetric
        w.rotation = glm::normalize(glm::quat_cast(basis));
    } else {
        w.rotation = transform()->rotation();
    }
    switch (s.kind) {
        case Shape::Kind::Box:
            w.halfExtents = 0.5f * glm::abs(s.size) * scale;
            break;
        case Shape::Kind::Sphere:
            w.radius = std::abs(s.radius) * MaxOf(scale);
            break;
        case Shape::Kind::Capsule: {
            w.axis = s.direction;
            if (s.direction < 0 || s.direction > 2) {
                w.axis = -1;  // refused by the physics world, with a log line
                break;
            }
            int a = s.direction;
            // The modulo picks the two other axes: for direction 2 these are 0 and 1.
            w.radius = std::abs(s.radius) * std::max(scale[(a + 1) % 3], scale[(a + 2) % 3]);
            // Half the height is never less than the radius, so halfLength can't go negative. At
            // scale 1 with radius 0.5, height 2 gives 1 - 0.5 = 0.5, and height 0.5 gives 0, a
            // sphere.
            float half = std::max(0.5f * std::abs(s.height) * scale[a], w.radius);
            w.halfLength = half - w.radius;
            break;
        }
    }
    return w;
}

Bounds Collider::bounds() const {
    WorldShape w = worldShape();
    Bounds b;
    b.center = w.position;
    glm::mat3 r = glm::mat3_cast(w.rotation);
    switch (w.kind) {
        case Shape::Kind::Box: {
            // With absolute values each world axis adds up the reach of all three box axes. A unit
            // cube turned 45 degrees about y gets x and z extents of about 0.707.
            glm::mat3 absolute(glm::abs(r[0]), glm::abs(r[1]), glm::abs(r[2]));
            b.extents = absolute * w.halfExtents;
            break;
        }
        case Shape::Kind::Sphere:
            b.extents = glm::vec3(w.radius);
            break;
        case Shape::Kind::Capsule:
            b.extents = glm::vec3(w.radius);
            // An axis of -1 marks an invalid direction and must not index the matrix; the extents
            // then stay at the radius, which is 0 in that case.
            if (w.axis >= 0) b.extents += glm::abs(r[w.axis]) * w.halfLength;
            break;
    }
    return b;
}

}  // namespace engine
