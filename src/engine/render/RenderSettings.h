#pragma once
#include <glm/glm.hpp>

namespace engine {

// Scene-wide look, read by the renderer every frame (the game's effects change these directly).
class RenderSettings {
  public:
    // Linear fog by distance from the camera: full colour before start, fog colour from end on.
    static inline bool fog = false;
    static inline float fogStartDistance = 70.0f;
    static inline float fogEndDistance = 130.0f;
    static inline glm::vec4 fogColor{0.62f, 0.78f, 0.92f, 1.0f};
    // What cameras with CameraClearFlags::Backdrop clear to: the sky behind everything.
    static inline glm::vec4 backdropColor{0.62f, 0.78f, 0.92f, 1.0f};

    // The curved world: geometry ahead of the camera sinks (and drifts sideways) by amount × d²,
    // d being its distance ahead of the camera past curveStartDistance, so the track falls away
    // over a horizon. Only the picture bends; physics and positions stay straight.
    static inline bool curvedWorld = false;
    static inline float curveDown = 0.002f;    // units of drop per unit² of distance
    static inline float curveSideways = 0.0f;  // units to the camera's right per unit²
    static inline float curveStartDistance = 0.0f;

    static void Reset() {
        fog = false;
        fogStartDistance = 70.0f;
        fogEndDistance = 130.0f;
        fogColor = backdropColor = {0.62f, 0.78f, 0.92f, 1.0f};
        curvedWorld = false;
        curveDown = 0.002f;
        curveSideways = 0.0f;
        curveStartDistance = 0.0f;
    }
};

}  // namespace engine
