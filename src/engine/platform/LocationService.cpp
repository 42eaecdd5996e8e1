/*
 * Turns the text of one setting into a fixed desktop position. Both halves must parse and pass the
 * range test before the service is touched, so a refused value leaves the previous position and
 * status as they were.
 */
#include "engine/platform/LocationService.h"

#include <charconv>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/Settings.h"

namespace engine {
namespace {

std::optional<double> Number(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    double value = 0.0;
    const char* end = text.data() + text.size();
    auto [at, error] = std::from_chars(text.data(), end, value);
    // The whole text must be consumed: " 13.4 " gives 13.4, but "52.5N" stops at the N and is
    // refused.
    if (text.empty() || error != std::errc() || at != end) return std::nullopt;
    return value;
}

}  // namespace

void LocationService::ApplySettings(const Settings& settings) {
    if (!settings.Has("desktopLocation")) return;
    const std::string text = settings.GetString("desktopLocation");
    const size_t comma = text.find(',');
    const std::optional<double> latitude = Number(std::string_view(text).substr(0, comma));
    // Without a comma the latitude above is parsed from the whole text, so this nullopt is what
    // refuses it.
    const std::optional<double> longitude =
        comma == std::string::npos ? std::nullopt : Number(std::string_view(text).substr(comma + 1));
    if (!latitude || !longitude || *latitude < -90.0 || *latitude > 90.0 || *longitude < -180.0 ||
        *longitude > 180.0) {
        Log::Warning("the setting \"desktopLocation\" is not \"latitude,longitude\": no position is used");
        return;
    }
    // This also sets the status to Stopped, so LastPosition stays empty until Start is called.
    SetDesktopPosition(Position{*latitude, *longitude});
}

}  // namespace engine
