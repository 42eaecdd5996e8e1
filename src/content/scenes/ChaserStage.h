#pragma once

namespace Korvane::Dashvale {

class EnemyController;
class SceneRoots;

// The chaser of the main scene: its model below an EnemyController, near and far points
// chosen so that close reads as "right behind the hero" and far as out of view.
class ChaserStage {
  public:
    ChaserStage() = delete;

    static constexpr float kPointZNear = -4.0f;
    static constexpr float kPointZFar = -25.0f;

    static EnemyController* Build(SceneRoots& roots);
};

}  // namespace Korvane::Dashvale
