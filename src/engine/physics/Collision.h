#pragma once
#include <glm/glm.hpp>
#include <vector>

#include "engine/physics/ContactPoint.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;

// What Component::OnCollisionEnter/OnCollisionExit receive: the other side of a touching pair
// of colliders. Valid only during the callback; copy what must be kept.
struct Collision {
    Collider* collider = nullptr;        // the other collider
    Rigidbody* rigidbody = nullptr;      // the rigid body the other collider moves with, if any
    GameObject* gameObject = nullptr;    // that rigid body's object, else the other collider's object
    glm::vec3 relativeVelocity{0.0f};    // the other side's velocity minus this side's, before the step
    std::vector<ContactPoint> contacts;  // world-space points of the pair; empty on exit

    int contactCount() const { return static_cast<int>(contacts.size()); }
};

}  // namespace engine
