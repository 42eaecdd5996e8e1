#pragma once

namespace engine {
class Scene;
}

namespace Korvane::Dashvale {

// The main scene: the start-up object (which loads the saved progress first), the resource
// lists, the sound pool, the camera, light and street behind the menu, and the interface —
// the page containers, the dialogs and the opening transition panel — whose references it hands
// to Modules.
class MainGameScene {
  public:
    MainGameScene() = delete;

    static constexpr const char* kName = "MainGame";
    static constexpr int kSoundSources = 8;
    static constexpr float kOpeningSeconds = 0.6f;

    static void Build(engine::Scene& scene);
};

}  // namespace Korvane::Dashvale
