#pragma once

namespace engine {
class GameObject;
}

namespace Korvane::Dashvale {

// The 3D view behind the main menu until the track stands there: the camera on its pose
// behind and above the hero's place, the sun, fog into a warm sky, and a street of three lanes
// between rows of buildings.
class MenuBackdrop {
  public:
    MenuBackdrop() = delete;

    static void BuildCamera(engine::GameObject& root);
    static void BuildLight(engine::GameObject& root);
    static void BuildStreet(engine::GameObject& root);
    // Fog and sky of the scene.
    static void ApplySceneLook();
};

}  // namespace Korvane::Dashvale
