#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "net/JsonValue.h"

namespace NetWork {

// Reads numbers the way the "en-US" culture writes them, whatever the device language:
// "." as decimal separator, "," only as a thousands separator in the integer digits, an optional
// sign and exponent, surrounding whitespace allowed. Text that is not such a number gives nullopt
// and a warning line.
class CultureConverter {
  public:
    static constexpr std::string_view culture = "en-US";

    static std::optional<double> ToDouble(std::string_view text);
    static std::optional<float> ToSingle(std::string_view text);
    static std::optional<double> ToDouble(const std::string& text) {
        return ToDouble(std::string_view(text));
    }
    static std::optional<float> ToSingle(const std::string& text) { return ToSingle(std::string_view(text)); }
    static std::optional<double> ToDouble(const char* text) { return ToDouble(std::string_view(text)); }
    static std::optional<float> ToSingle(const char* text) { return ToSingle(std::string_view(text)); }
    // A number as it is; a text as above; a boolean as 1 or 0; null as 0; arrays and objects
    // give nullopt.
    static std::optional<double> ToDouble(const JsonValue& value);
    static std::optional<float> ToSingle(const JsonValue& value);

    CultureConverter() = delete;
};

}  // namespace NetWork
