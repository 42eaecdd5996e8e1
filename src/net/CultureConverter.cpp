/*
 * Turns number text or a JSON value into a double or float without consulting the device locale.
 * Text is trimmed, stripped of thousands separators and parsed by Parse(), and Reported() logs a
 * failure. The float versions go through the double versions, so a failure is logged once, and
 * JSON strings join the text path.
 */
#include "net/CultureConverter.h"

#include <charconv>
#include <cmath>
#include <string>

#include "net/DebugLog.h"

namespace NetWork {
namespace {

// A fixed character set; std::isspace would depend on the C locale.
bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Drops thousands separators from the integer digits; answers false when one is misplaced.
bool WithoutGrouping(std::string_view text, std::string& out) {
    // A leading sign is copied through, as Parse() deals with it later.
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) out.push_back(text[i++]);
    bool digitSeen = false;
    for (; i < text.size() && (IsDigit(text[i]) || text[i] == ','); ++i) {
        if (text[i] == ',') {
            // ",5" and "-,5" fail here. After the first digit commas are dropped without checking
            // group lengths, so "12,34" becomes "1234".
            if (!digitSeen) return false;
            continue;
        }
        digitSeen = true;
        out.push_back(text[i]);
    }
    // The rest, from the decimal point or exponent on, is copied unchecked. A comma in it survives
    // and makes Parse() fail: "1.5,0" gives nullopt.
    out.append(text.substr(i));
    return true;
}

// " -1,234.5 " is trimmed to "-1,234.5", becomes "-1234.5", loses its sign, parses as 1234.5 and
// is negated at the end.
std::optional<double> Parse(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    std::string plain;
    if (!WithoutGrouping(text, plain)) return std::nullopt;
    std::string_view digits = plain;
    bool negative = false;
    // The sign is taken off by hand because std::from_chars does not accept a leading "+".
    if (!digits.empty() && (digits.front() == '-' || digits.front() == '+')) {
        negative = digits.front() == '-';
        digits.remove_prefix(1);
    }
    // Keeps out a second sign as well as "inf" and "nan", which std::from_chars would otherwise
    // read as numbers.
    if (digits.empty() || !(IsDigit(digits.front()) || digits.front() == '.')) return std::nullopt;
    double value = 0;
    auto [end, ec] =
        std::from_chars(digits.data(), digits.data() + digits.size(), value, std::chars_format::general);
    // Demands that the whole text was used, so "12abc" fails; a value out of range such as "1e999"
    // fails through ec.
    if (ec != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return negative ? -value : value;
}

// Passes the value through unchanged. The quoted text is cut to 64 characters to keep the log line
// short.
std::optional<double> Reported(std::optional<double> value, std::string_view text) {
    if (!value)
        DebugLog::LogWarning("CultureConverter: not a number: \"" + std::string(text.substr(0, 64)) + "\"");
    return value;
}

std::optional<float> Narrowed(std::optional<double> value) {
    if (!value) return std::nullopt;
    return static_cast<float>(*value);
}

}  // namespace

std::optional<double> CultureConverter::ToDouble(std::string_view text) {
    return Reported(Parse(text), text);
}

std::optional<float> CultureConverter::ToSingle(std::string_view text) {
    return Narrowed(ToDouble(text));
}

std::optional<double> CultureConverter::ToDouble(const JsonValue& value) {
    switch (value.kind()) {
        case JsonValue::Kind::Null:
            return 0.0;
        case JsonValue::Kind::Bool:
            return value.AsBool() ? 1.0 : 0.0;
        case JsonValue::Kind::Integer:
        case JsonValue::Kind::Number:
            return value.AsNumber();
        case JsonValue::Kind::String:
            return ToDouble(value.AsString());
        // Logs here because this branch never passes through Reported().
        default:
            DebugLog::LogWarning("CultureConverter: an array or object is not a number");
            return std::nullopt;
    }
}

std::optional<float> CultureConverter::ToSingle(const JsonValue& value) {
    return Narrowed(ToDouble(value));
}

}  // namespace NetWork
