#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Korvane::Dashvale {

// The start-up object of the main scene: when it is created it sets the clocks going, counts
// the launch and loads every saved value into Modules. It must be created before the objects
// that read Modules when they start (the main page, the labels).
class LoadDataGame : public engine::Component {
  public:
    LoadDataGame() = default;
    LoadDataGame(const LoadDataGame&) = default;

    // The object holding the resource lists (ListResourcesGame), handed to Modules.
    engine::Ref<engine::GameObject> listResources;

    void Awake() override;
};

}  // namespace Korvane::Dashvale
