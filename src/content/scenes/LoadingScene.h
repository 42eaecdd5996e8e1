#pragma once

namespace engine {
class Scene;
}

namespace Korvane::Dashvale {

// The loading scene: the title, the progress bar of the pool builder with its animated
// "Loading" label, the pools (kept for the main scene) and the closing transition panel.
class LoadingScene {
  public:
    LoadingScene() = delete;

    static constexpr const char* kName = "Loading";
    static constexpr float kBarWidth = 360.0f;
    static constexpr float kBarHeight = 26.0f;

    static void Build(engine::Scene& scene);
};

}  // namespace Korvane::Dashvale
