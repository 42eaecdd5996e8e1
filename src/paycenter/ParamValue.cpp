/*
 * Renders the stored variant in two ways: Text() gives its string form and Json() its typed value,
 * both with nullopt for the absent case. Text() sends floating-point values through GeneralFormat,
 * which builds on std::to_chars and so does not depend on the locale.
 */
#include "paycenter/ParamValue.h"

#include <charconv>
#include <cmath>
#include <type_traits>

namespace NetWorkPayC {

std::string ParamValue::GeneralFormat(double value, int significantDigits) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // With 15 digits the longest texts, such as -1.23456789012345e-308, take 22 characters, so
    // they fit; a far larger significantDigits could overrun the buffer, and to_chars would then
    // report an error.
    char buffer[64];
    auto [end, ec] =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, significantDigits);
    if (ec != std::errc()) return "0";
    std::string text(buffer, end);
    // NaN and the infinities have returned above, so an 'e' can only be the exponent mark: 1e15 at
    // 15 digits becomes 1E+15, while 1e14 stays 100000000000000.
    for (char& c : text)
        if (c == 'e') c = 'E';
    return text;
}

std::optional<std::string> ParamValue::Text() const {
    return std::visit(
        [](const auto& v) -> std::optional<std::string> {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, std::monostate>) {
                return std::nullopt;
            } else if constexpr (std::is_same_v<V, std::string>) {
                return v;
            } else if constexpr (std::is_same_v<V, bool>) {
                return std::string(v ? "True" : "False");
            } else if constexpr (std::is_same_v<V, float>) {
                // Seven digits hide the noise of widening to double: 0.1f is about
                // 0.100000001490116 and still prints as 0.1.
                return GeneralFormat(v, 7);
            } else if constexpr (std::is_same_v<V, double>) {
                return GeneralFormat(v, 15);
            } else {
                return std::to_string(v);
            }
        },
        value_);
}

std::optional<NetWork::JsonValue> ParamValue::Json() const {
    return std::visit(
        [](const auto& v) -> std::optional<NetWork::JsonValue> {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, std::monostate>) {
                return std::nullopt;
            } else {
                return NetWork::JsonValue(v);
            }
        },
        value_);
}

}  // namespace NetWorkPayC
