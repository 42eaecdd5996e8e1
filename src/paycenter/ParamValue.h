#pragma once
#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "net/JsonValue.h"

namespace NetWorkPayC {

// One value of a pay-center request parameter: a text, a boxed number, a boolean, or absent.
// Its text form is what gets signed and what form fields and query strings carry; JSON bodies
// keep the type.
class ParamValue {
  public:
    ParamValue() = default;  // absent
    ParamValue(std::nullopt_t) {}
    ParamValue(std::string value) : value_(std::move(value)) {}
    ParamValue(std::string_view value) : value_(std::string(value)) {}
    ParamValue(const char* value) {
        if (value) value_ = std::string(value);
    }
    ParamValue(bool value) : value_(value) {}
    // Any integer type lands in the 32- or 64-bit box of its signedness.
    template <std::integral I>
    requires(!std::same_as<I, bool> && !std::same_as<I, char>) ParamValue(I value) {
        if constexpr (sizeof(I) <= 4 && std::is_signed_v<I>)
            value_ = static_cast<std::int32_t>(value);
        else if constexpr (sizeof(I) <= 4)
            value_ = static_cast<std::uint32_t>(value);
        else if constexpr (std::is_signed_v<I>)
            value_ = static_cast<std::int64_t>(value);
        else
            value_ = static_cast<std::uint64_t>(value);
    }
    ParamValue(float value) : value_(value) {}
    ParamValue(double value) : value_(value) {}

    bool IsAbsent() const { return std::holds_alternative<std::monostate>(value_); }
    bool IsText() const { return std::holds_alternative<std::string>(value_); }

    // Texts unchanged, integers in decimal, doubles in the general format with up to 15
    // significant digits (singles with up to 7), booleans True / False; nullopt when absent.
    std::optional<std::string> Text() const;
    // The typed JSON value; nullopt when absent.
    std::optional<NetWork::JsonValue> Json() const;

    // General-format text of a number: "." as separator, upper-case exponent with at least two
    // digits (1E+20), NaN, Infinity, -Infinity.
    static std::string GeneralFormat(double value, int significantDigits);

  private:
    std::variant<std::monostate, std::string, bool, std::int32_t, std::uint32_t, std::int64_t, std::uint64_t,
                 float, double>
        value_;
};

}  // namespace NetWorkPayC
