#pragma once
#include <glm/glm.hpp>

namespace Korvane::Dashvale {

// The critically damped spring the follow camera eases with. Kept apart from the camera so the
// feel can be checked number for number without a scene.
class CameraSpring {
  public:
    CameraSpring() = delete;

    static constexpr float kMinSmoothTime = 0.0001f;

    // One step from `current` towards `target`; `velocity` carries over between frames. A step
    // that would pass the target stops on it with no velocity left.
    static glm::vec3 Step(glm::vec3 current, glm::vec3 target, glm::vec3& velocity, float smoothTime,
                          float deltaTime);
    // `target` moved by whole turns to lie within half a turn of `current`, per component, so
    // angles read in [0, 360) never ease the long way round across 0.
    static glm::vec3 NearestAngles(glm::vec3 current, glm::vec3 target);
};

}  // namespace Korvane::Dashvale
