/*
 * Spins an object in fixed steps while startStatus is set; StartRotate and StopRotate are
 * registered by name as well.
 */
#include "game/RotateZModels.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace Korvane::Dashvale {

RotateZModels::RotateZModels() {
    RegisterMethod("StartRotate", &RotateZModels::StartRotate);
    RegisterMethod("StopRotate", &RotateZModels::StopRotate);
}

void RotateZModels::StartRotate() {
    startStatus = true;
}

void RotateZModels::StopRotate() {
    startStatus = false;
    transform()->SetEulerAngles(originAngle);
}

void RotateZModels::FixedUpdate() {
    if (!startStatus) return;
    engine::Transform* t = transform();
    const float turn = glm::radians(speedRotate * engine::Time::fixedDeltaTime);
    // Multiplying on the right turns about the object's own z axis; 100 degrees per second over a
    // 0.02 s step is 2 degrees.
    t->SetLocalRotation(t->localRotation() * glm::angleAxis(turn, glm::vec3(0.0f, 0.0f, 1.0f)));
}

}  // namespace Korvane::Dashvale
