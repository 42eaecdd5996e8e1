/*
 * Overrides the two addresses in Modules independently; a setting that reads as empty leaves the
 * address already there in place.
 */
#include "meta/MissionLinks.h"

#include <string>

#include "engine/platform/Settings.h"
#include "meta/Modules.h"

namespace Korvane::Dashvale {

void MissionLinks::FromSettings(const engine::Settings& settings) {
    if (std::string link = settings.GetString("linkGetMissions"); !link.empty())
        Modules::linkGetMissions = link;
    if (std::string link = settings.GetString("linkGetChallenge"); !link.empty())
        Modules::linkGetChallenge = link;
}

}  // namespace Korvane::Dashvale
