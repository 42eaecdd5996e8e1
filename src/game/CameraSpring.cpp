/*
 * Moves a value towards its target with a closed-form damped step, and unwraps angles so the same
 * step works on them.
 */
#include "game/CameraSpring.h"

#include <algorithm>
#include <cmath>

namespace Korvane::Dashvale {

glm::vec3 CameraSpring::Step(glm::vec3 current, glm::vec3 target, glm::vec3& velocity, float smoothTime,
                             float deltaTime) {
    const float t = std::max(kMinSmoothTime, smoothTime);
    const float omega = 2.0f / t;
    const float x = omega * deltaTime;
    // Approximates exp(-x) and stays between 0 and 1 for long frames. With smoothTime 0.25 and
    // deltaTime 0.02, omega is 8, x is 0.16 and e about 0.852.
    const float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const glm::vec3 change = current - target;
    const glm::vec3 temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * e;
    glm::vec3 result = target + (change + temp) * e;
    if (glm::dot(target - current, result - target) > 0.0f) {
        result = target;
        velocity = glm::vec3(0.0f);
    }
    return result;
}

glm::vec3 CameraSpring::NearestAngles(glm::vec3 current, glm::vec3 target) {
    glm::vec3 out;
    for (int i = 0; i < 3; ++i) {
        // fmod keeps the sign, so delta may still exceed half a turn. From 350 to 10 it is -340,
        // corrected to 20, giving 370.
        float delta = std::fmod(target[i] - current[i], 360.0f);
        if (delta > 180.0f) delta -= 360.0f;
        if (delta <= -180.0f) delta += 360.0f;
        out[i] = current[i] + delta;
    }
    return out;
}

}  // namespace Korvane::Dashvale
