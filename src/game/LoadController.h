#pragma once
#include <glm/glm.hpp>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

namespace Korvane::Dashvale {

// The loading scene: hands the pool objects to Modules (they outlive this scene), builds the
// track-segment pools behind a progress bar, covers the screen and opens the main scene.
// Each step is a named call scheduled after the previous one, on the game clock.
class LoadController : public engine::Component {
  public:
    LoadController();
    LoadController(const LoadController&) = default;

    std::string nameSceneLoad = "MainGame";
    engine::Ref<engine::GameObject> poolTerrains;
    engine::Ref<engine::GameObject> poolOthers;
    engine::Ref<engine::Image> imgProgress;
    glm::vec4 colorStart{1.0f};
    glm::vec4 colorEnd{1.0f};
    engine::Ref<engine::GameObject> effectPanel;

    static constexpr float kDelayRun = 1.0f;
    static constexpr float kDelayCheck = 0.02f;
    static constexpr float kDelayNextScene = 1.2f;

    // The scene's own start.
    void Start() override;

    void CallStart();
    void CallRun();
    void CheckProgress();
    void NextScene();

  private:
    float Progress() const;
    void KeepPool(const engine::Ref<engine::GameObject>& pool, const char* what);
};

}  // namespace Korvane::Dashvale
