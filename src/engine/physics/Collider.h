#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Component.h"
#include "engine/physics/Bounds.h"

namespace engine {

class BulletCollider;
class BulletScene;
class Rigidbody;

// Base of the box, sphere and capsule colliders. The shape is given in the object's local frame
// and follows the object's world placement and scale; the collider's layer is its object's
// `layer`. A collider takes part while it is enabled and its object is active. Colliders on an
// object with a Rigidbody, or below one in the hierarchy, move with that body (the nearest body
// up the parent chain); the others are static and follow their transforms at every step.
class Collider : public Component {
  public:
    // The shape as authored, in the object's local frame (before its scale).
    struct Shape {
        enum class Kind : uint8_t { Box, Sphere, Capsule };
        Kind kind = Kind::Box;
        glm::vec3 center{0.0f};
        glm::vec3 size{1.0f};  // box
        float radius = 0.5f;   // sphere, capsule
        float height = 2.0f;   // capsule, end to end
        int direction = 1;     // capsule axis: 0 x, 1 y, 2 z
        bool operator==(const Shape&) const = default;
    };
    // The shape placed in the world, scale applied.
    struct WorldShape {
        Shape::Kind kind = Shape::Kind::Box;
        glm::vec3 position{0.0f};
        glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
        glm::vec3 halfExtents{0.0f};  // box
        float radius = 0.0f;          // sphere, capsule
        float halfLength = 0.0f;      // capsule: half the distance between the centres of its caps
        int axis = 1;                 // capsule
    };

    ~Collider() override;

    // A trigger reports OnTriggerEnter/Exit and stops nothing.
    bool isTrigger = false;

    // The rigid body this collider moves with (nearest active one up the parent chain), if any.
    Rigidbody* attachedRigidbody() const;
    // World-space box around the collider, from its transform as it is now.
    Bounds bounds() const;
    WorldShape worldShape() const;
    virtual Shape localShape() const = 0;

    void OnEnable() override;
    void OnDisable() override;

  protected:
    // `kind` is the one localShape() gives: the physics world reads the fields of the shape in
    // place, at every step, knowing the class from it.
    explicit Collider(Shape::Kind kind) : kind_(kind) {}
    // A copy (Instantiate) takes the settings, not the registration with the physics world.
    Collider(const Collider& other);

  private:
    friend class BulletScene;
    BulletCollider* slot_ = nullptr;
    Shape::Kind kind_;
};

}  // namespace engine
