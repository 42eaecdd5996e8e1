#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/ListCodeTerrain.h"
#include "game/ListUseTerrain.h"

namespace Korvane::Dashvale {

// Builds the track-segment pools, one pool per scene theme, in the loading scene: one segment
// per physics step, so the loading bar moves smoothly and no frame builds a whole theme. The
// instances become hidden children of this object, which outlives the loading scene.
class CreatePoolTerrains : public engine::Component {
  public:
    using ObjectRef = engine::Ref<engine::GameObject>;

    CreatePoolTerrains();
    CreatePoolTerrains(const CreatePoolTerrains&) = default;

    // Every segment template, each carrying a TerrainInformation with its code.
    std::vector<ObjectRef> listTypeTerrain;
    // The code lists of the themes, by theme number.
    std::vector<ListCodeTerrain> listSceneTerrain;
    // The built pools, same indices as listSceneTerrain.
    std::vector<ListUseTerrain> listUseTerrain;
    int totalObject = 0;
    int runTime = 0;
    bool mesStart = false;
    int indexI = 0;
    int indexJ = 0;
    std::vector<ObjectRef> listTerrainNow;

    void CallStart();
    // The fraction built, 0 to 1. Nothing to build counts as done.
    float GetPercent() const;
    void FixedUpdate() override;

  private:
    void BuildOne();
    // Closes the pools of themes whose code lists are used up (empty ones included), so that
    // every theme keeps its index in listUseTerrain.
    void CloseFinishedThemes();
    engine::GameObject* FindTemplate(const std::string& code) const;
};

}  // namespace Korvane::Dashvale
