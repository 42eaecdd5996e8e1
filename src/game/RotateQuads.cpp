/*
 * Each fixed step multiplies a small turn onto the local rotation from the right, so the axis is
 * the object's own.
 */
#include "game/RotateQuads.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace Korvane::Dashvale {

void RotateQuads::FixedUpdate() {
    engine::Transform* t = transform();
    const float turn = glm::radians(speedRotate * engine::Time::fixedDeltaTime);
    t->SetLocalRotation(t->localRotation() * glm::angleAxis(turn, glm::vec3(0.0f, 0.0f, 1.0f)));
}

}  // namespace Korvane::Dashvale
