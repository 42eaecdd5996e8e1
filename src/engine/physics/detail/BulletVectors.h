#pragma once
#include <LinearMath/btVector3.h>

#include <glm/glm.hpp>

namespace engine {

// Vectors across the boundary between the engine (glm) and Bullet.
inline btVector3 ToBt(const glm::vec3& v) {
    return {v.x, v.y, v.z};
}
inline glm::vec3 ToGlm(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

}  // namespace engine
