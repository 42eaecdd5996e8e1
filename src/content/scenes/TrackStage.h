#pragma once
#include <glm/glm.hpp>

namespace engine {
class GameObject;
}

namespace Korvane::Dashvale {

class CreatePoolTerrains;
class PageMainGame;
class SceneRoots;

// The run's stage: the segment templates for the loading scene's pools, and, in the main
// scene, the track controller on the main camera, the runner and the main page that starts runs.
class TrackStage {
  public:
    TrackStage() = delete;

    // Segments lying behind the hero; the rest lie ahead.
    static constexpr int kSegmentsAhead = 4;
    // The balloon's flight height: low enough that the view from the basket still shows the
    // street, its roofs and the next scene coming, high enough to clear every roof.
    static constexpr float kBalloonHeight = 40.0f;
    // The start animation's first pose of the hero, from its start point.
    static constexpr glm::vec3 kPointShowHero{0.0f, 0.0f, 2.5f};

    // Templates from the track data, or the stand-in track when the data folder is missing.
    static void FillPools(CreatePoolTerrains& pool, engine::GameObject& templates);
    // The camera rig and the street must exist; returns the main page it puts on "RunInput".
    static PageMainGame* Build(engine::GameObject& mainCamera, SceneRoots& roots);
};

}  // namespace Korvane::Dashvale
