#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Task.h"
#include "meta/ScoreFetch.h"

namespace Korvane::Dashvale {

// Finds the player's two-letter country for the country board when the scene starts: "US"
// (the code of the English language) when nothing is stored yet, then, if the user enabled
// location services, the country of the device's position from the reverse-geocoding service
// on `linkGeocode`. A code is stored (guarded) only when it is two ASCII letters; every failure
// leaves the stored code as it was.
class GetCountryPlayer : public engine::Component {
  public:
    static constexpr const char* kGeocodePath = "/maps/api/geocode/xml";
    static constexpr int kLocationChecks = 20;
    static constexpr std::size_t kMaxAnswerBytes = 256u << 10;

    // The geocoding service's base address ("https://host"). It receives the device's position,
    // so it is reached over https; plain http only to this machine (127.0.0.1, localhost, ::1).
    static inline std::string linkGeocode;

    GetCountryPlayer();
    GetCountryPlayer(const GetCountryPlayer&) = default;

    std::string nameVarCodeCountry = "CodeCountry";

    // The country of a system language: "US" for English, "Null" for any other.
    static std::string ToCountryCode(std::string_view language);
    // The request address for a position on `host`, or nothing when the host may not carry it.
    static std::optional<std::string> GeocodeAddress(std::string_view host, double latitude,
                                                     double longitude);

    void Start() override;
    void OnDisable() override;

    // Whether the lookup has ended (found, failed or nothing to do).
    bool finished() const { return finished_; }

  private:
    engine::Task FindCountry();

    ScoreFetch fetch_;
    bool finished_ = false;
};

}  // namespace Korvane::Dashvale
