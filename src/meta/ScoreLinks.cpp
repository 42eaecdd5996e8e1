/*
 * Copies the configured service addresses into the static link fields of Modules and
 * GetCountryPlayer, then hands the same settings to the device's location.
 */
#include "meta/ScoreLinks.h"

#include <string>

#include "engine/platform/Device.h"
#include "engine/platform/Settings.h"
#include "meta/GetCountryPlayer.h"
#include "meta/Modules.h"

namespace Korvane::Dashvale {
namespace {

// An empty value leaves link as it was, so a setting can replace a link but never clear it.
void Take(const engine::Settings& settings, const char* key, std::string& link) {
    if (std::string value = settings.GetString(key); !value.empty()) link = value;
}

}  // namespace

void ScoreLinks::FromSettings(const engine::Settings& settings) {
    Take(settings, "linkPost", Modules::linkPost);
    Take(settings, "linkGet", Modules::linkGet);
    Take(settings, "linkGetCountry", Modules::linkGetCountry);
    Take(settings, "linkGetDataMultiplayer", Modules::linkGetDataMultiplayer);
    Take(settings, "geocodeHost", GetCountryPlayer::linkGeocode);
    engine::Device::Instance().Location().ApplySettings(settings);
}

}  // namespace Korvane::Dashvale
