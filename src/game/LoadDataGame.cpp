#include "game/LoadDataGame.h"

#include "engine/core/Time.h"
#include "engine/platform/Settings.h"
#include "meta/MissionLinks.h"
#include "meta/Modules.h"
#include "meta/ScoreLinks.h"

namespace Korvane::Dashvale {

void LoadDataGame::Awake() {
    // The screen's sleep timeout stays at the system setting: there is nothing to change.
    engine::Time::timeScale = 1.0f;
    Modules::CountLaunch();
    Modules::LoadDataSave();
    MissionLinks::FromSettings(engine::Settings::Instance());
    ScoreLinks::FromSettings(engine::Settings::Instance());
    Modules::listResources = listResources;
}

}  // namespace Korvane::Dashvale
