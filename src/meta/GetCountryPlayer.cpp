#include "meta/GetCountryPlayer.h"

#include <sstream>

#include "engine/core/Log.h"
#include "engine/platform/Device.h"
#include "meta/GeocodeAnswer.h"
#include "meta/Modules.h"
#include "meta/SaveLoadData.h"

namespace Korvane::Dashvale {
namespace {

struct LanguageCode {
    const char* language;
    const char* code;
};
// Only the English entry is used; an unlisted language answers the table's "Null".
constexpr LanguageCode COUTRY_CODES[] = {{"English", "US"}};

bool StartsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

// The host part of "scheme://host[:port][/...]", without brackets for IPv6.
std::string_view HostOf(std::string_view rest) {
    if (!rest.empty() && rest.front() == '[') {
        const size_t close = rest.find(']');
        return close == std::string_view::npos ? std::string_view() : rest.substr(1, close - 1);
    }
    return rest.substr(0, rest.find_first_of(":/?#"));
}

std::string NumberText(double value) {
    std::ostringstream out;
    out.precision(15);
    out << value;
    return out.str();
}

}  // namespace

GetCountryPlayer::GetCountryPlayer() = default;

std::string GetCountryPlayer::ToCountryCode(std::string_view language) {
    for (const LanguageCode& entry : COUTRY_CODES)
        if (language == entry.language) return entry.code;
    return "Null";
}

std::optional<std::string> GetCountryPlayer::GeocodeAddress(std::string_view host, double latitude,
                                                            double longitude) {
    while (!host.empty() && host.back() == '/') host.remove_suffix(1);
    bool allowed = false;
    if (StartsWith(host, "https://")) {
        allowed = !HostOf(host.substr(8)).empty();
    } else if (StartsWith(host, "http://")) {
        const std::string_view name = HostOf(host.substr(7));
        allowed = name == "127.0.0.1" || name == "localhost" || name == "::1";
    }
    if (!allowed || host.find_first_of("?# \t\r\n") != std::string_view::npos) return std::nullopt;
    return std::string(host) + kGeocodePath + "?latlng=" + NumberText(latitude) + "," +
           NumberText(longitude) + "&sensor=true";
}

void GetCountryPlayer::Start() {
    finished_ = false;
    StartCoroutine(FindCountry());
}

void GetCountryPlayer::OnDisable() {
    StopAllCoroutines();
    fetch_.Abort();
}

engine::Task GetCountryPlayer::FindCountry() {
    const std::string stored = SaveLoadData::LoadData(nameVarCodeCountry, true);
    if (stored.empty() || stored == "Null")
        SaveLoadData::SaveData(nameVarCodeCountry, ToCountryCode("English"), true);
    engine::LocationService& location = engine::Device::Instance().Location();
    if (!location.IsEnabledByUser()) {
        finished_ = true;
        co_return;
    }
    location.Start();
    for (int check = 0;
         check < kLocationChecks && location.GetStatus() == engine::LocationService::Status::Initializing;
         ++check)
        co_await engine::WaitForSecondsRealtime(1.0f);
    const std::optional<engine::LocationService::Position> position = location.LastPosition();
    location.Stop();
    if (!position) {
        engine::Log::Info("GetCountryPlayer: the location services found no position");
        finished_ = true;
        co_return;
    }
    const std::optional<std::string> address =
        GeocodeAddress(linkGeocode, position->latitude, position->longitude);
    if (!address) {
        if (!linkGeocode.empty())
            engine::Log::Warning(
                "GetCountryPlayer: the geocoding host must be an https address; the position is not sent");
        finished_ = true;
        co_return;
    }
    fetch_.Get(*address, Modules::maxTime, kMaxAnswerBytes);
    while (!fetch_.Done()) co_await engine::WaitForSecondsRealtime(0.1f);
    const std::string answer = fetch_.Text();
    fetch_.Abort();
    if (std::optional<std::string> code = GeocodeAnswer::Country(answer))
        SaveLoadData::SaveData(nameVarCodeCountry, *code, true);
    else if (!answer.empty())
        engine::Log::Warning(
            "GetCountryPlayer: the geocoding answer names no country; the stored one is kept");
    finished_ = true;
}

}  // namespace Korvane::Dashvale
