#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace Korvane::Dashvale {

// The reverse-geocoding service's XML answer, read for the player's country: only when the
// first "status" says "OK", from the first "result", the "short_name" of the first
// "address_component" that has a "type" of "country".
class GeocodeAnswer {
  public:
    GeocodeAnswer() = delete;

    // The country's code as CountryCode() accepts it; nothing for any other answer.
    static std::optional<std::string> Country(std::string_view xml);
    // A country code is two ASCII letters; lower case ones are raised ("gb" → "GB"). Anything
    // else (a name, a digit, a longer code, other bytes) is refused.
    static std::optional<std::string> CountryCode(std::string_view text);
};

}  // namespace Korvane::Dashvale
