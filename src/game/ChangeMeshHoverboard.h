#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "game/SetupMeshHoverboard.h"

namespace Korvane::Dashvale {

// On a child of a hoverboard model: whenever it becomes active it gives its parent the look of
// the chosen board (Modules::codeSkisUse), so every copy of the run's board template shows the
// board the player picked. A code without a look leaves the model as it is.
class ChangeMeshHoverboard : public engine::Component {
  public:
    ChangeMeshHoverboard() = default;
    ChangeMeshHoverboard(const ChangeMeshHoverboard&) = default;

    std::vector<SetupMeshHoverboard> listHoverboard;

    void OnEnable() override;
    // Gives the parent the look of `code`; false when there is none.
    bool Apply(const std::string& code);
};

}  // namespace Korvane::Dashvale
