#pragma once
#include <glm/glm.hpp>

namespace engine {

class Collider;

// One point where two colliders touch, seen from the collider receiving the callback.
struct ContactPoint {
    glm::vec3 point{0.0f};    // world space, on the surface of the other collider
    glm::vec3 normal{0.0f};   // unit, pointing from the other collider towards this one
    float separation = 0.0f;  // distance between the surfaces; negative while they overlap
    Collider* thisCollider = nullptr;
    Collider* otherCollider = nullptr;
};

}  // namespace engine
