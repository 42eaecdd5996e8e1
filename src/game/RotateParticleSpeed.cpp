/*
 * Update derives the yaw from the current screen size, so a resize shows.
 */
#include "game/RotateParticleSpeed.h"

#include <glm/glm.hpp>

#include "engine/core/Input.h"
#include "engine/core/Transform.h"

namespace Korvane::Dashvale {

float RotateParticleSpeed::Yaw(int width, int height, float numChange) {
    // Whole-number ratio: with numChange 15, 480 x 800 gives 0 and -135 degrees, 1600 x 900 gives
    // 1 and -110.
    const int q = height > 0 ? width / height : 0;
    const float yaw = (-120.0f - numChange) + numChange * static_cast<float>(q) * 1.6666667f;
    return glm::clamp(yaw, -135.0f, -110.0f);
}

void RotateParticleSpeed::Update() {
    transform()->SetEulerAngles({0.0f, Yaw(engine::Screen::width, engine::Screen::height, numChange), 0.0f});
}

}  // namespace Korvane::Dashvale
