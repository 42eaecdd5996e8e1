#include "game/LoadDataGame.h"

#include "engine/core/Time.h"
#include "meta/Modules.h"

namespace Korvane::Dashvale {

void LoadDataGame::Awake() {
    // The screen's sleep timeout stays at the system setting: there is nothing to change.
    engine::Time::timeScale = 1.0f;
    Modules::CountLaunch();
    Modules::LoadDataSave();
    Modules::listResources = listResources;
}

}  // namespace Korvane::Dashvale
