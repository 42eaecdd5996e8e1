#pragma once
#include <glm/glm.hpp>

namespace engine {
class GameObject;
}

namespace Korvane::Dashvale {

// The run's camera and the world around it: the follow camera with its main-page animation
// and the balloon-flight fog on the scene's main camera, and under `world` the curved-world
// switch. The sky is the scene's backdrop colour: the bend would pull a sky dome or a far
// skyline below the horizon.
class WorldEffects {
  public:
    WorldEffects() = delete;

    static constexpr glm::vec3 kOriginPoint{0.0f, 8.0f, -11.0f};
    static constexpr glm::vec3 kOriginAngle{15.0f, 0.0f, 0.0f};
    // The main page's pose: lower and nearer, the hero standing in the middle of the picture.
    static constexpr glm::vec3 kMenuPoint{0.0f, 4.0f, -8.5f};
    static constexpr glm::vec3 kMenuAngle{6.0f, 0.0f, 0.0f};
    static constexpr float kStartSeconds = 0.8f;

    static void Build(engine::GameObject& mainCamera, engine::GameObject& world);
};

}  // namespace Korvane::Dashvale
