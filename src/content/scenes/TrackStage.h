#pragma once

namespace engine {
class GameObject;
}

namespace Korvane::Dashvale {

class CreatePoolTerrains;
class SceneRoots;

// The run's stage: the segment templates for the loading scene's pools, and, in the main
// scene, the track controller on the main camera, the runner and what starts a run.
class TrackStage {
  public:
    TrackStage() = delete;

    // Segments lying behind the hero; the rest lie ahead.
    static constexpr int kSegmentsAhead = 4;

    // Templates from the track data, or the stand-in track when the data folder is missing.
    static void FillPools(CreatePoolTerrains& pool, engine::GameObject& templates);
    static void Build(engine::GameObject& mainCamera, SceneRoots& roots);
};

}  // namespace Korvane::Dashvale
