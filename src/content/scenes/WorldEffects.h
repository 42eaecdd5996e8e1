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

    // The run's pose, high and far enough behind the runner that the follow's lag in a double
    // lane change at the top speed, a jump or a take-off keeps the whole runner in the
    // picture, and low enough in the picture that the top band stays free for the interface.
    static constexpr glm::vec3 kOriginPoint{0.0f, 13.0f, -18.5f};
    static constexpr glm::vec3 kOriginAngle{22.0f, 0.0f, 0.0f};
    // Vertical, degrees: a portrait screen needs a wide view for three lanes and the lag.
    static constexpr float kFieldOfView = 72.0f;
    // The main page's pose: lower and nearer, the hero standing in the middle of the picture.
    static constexpr glm::vec3 kMenuPoint{0.0f, 4.0f, -7.0f};
    static constexpr glm::vec3 kMenuAngle{6.0f, 0.0f, 0.0f};
    static constexpr float kStartSeconds = 0.8f;
    // The least fog start and end of the balloon flight's height fog.
    static constexpr glm::vec2 kFlightFog{70.0f, 260.0f};

    static void Build(engine::GameObject& mainCamera, engine::GameObject& world);
};

}  // namespace Korvane::Dashvale
