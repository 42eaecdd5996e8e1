/*
 * Converts single JSON values into the plain types that record fields are made of.
 * JsonReader::FromValue unwraps records, containers and pointers, then ends in the ReadScalar
 * overload that fits the field's type. Each overload writes out on success; on failure it leaves
 * out untouched, sets error and answers false. The template code in the header then puts member
 * names and indices in front of that reason through Joined.
 */
#include "net/JsonReader.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace NetWork {
namespace {

const char* KindName(const JsonValue& value) {
    switch (value.kind()) {
        case JsonValue::Kind::Null:
            return "null";
        case JsonValue::Kind::Bool:
            return "a boolean";
        case JsonValue::Kind::Integer:
        case JsonValue::Kind::Number:
            return "a number";
        case JsonValue::Kind::String:
            return "a string";
        case JsonValue::Kind::Array:
            return "an array";
        case JsonValue::Kind::Object:
            return "an object";
    }
    return "a value";
}

// The result is a view into the caller's text and is valid only as long as that text.
std::string_view Trimmed(std::string_view text) {
    auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
    return text;
}

// A number written as text, in the invariant form ("12", "-3.5", "1e3"); nothing else.
std::optional<double> NumberInText(std::string_view text) {
    text = Trimmed(text);
    // std::from_chars does not accept a leading plus sign, so "+5" has to lose it first.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    double value = 0;
    auto [end, ec] =
        std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    // All three tests matter: "1e999" sets ec, "12px" stops before the end, and "inf" parses but
    // is not finite.
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

// Ties go to the even neighbour: 2.5 has the even floor 2 and gives 2, 3.5 gives 4, and -2.5 has
// the odd floor -3 and gives -2. A NaN fails both comparisons and comes out as NaN, which
// IntegerFrom refuses.
double RoundHalfToEven(double value) {
    double floor = std::floor(value);
    double fraction = value - floor;
    if (fraction > 0.5) return floor + 1;
    if (fraction < 0.5) return floor;
    return std::fmod(floor, 2.0) == 0 ? floor : floor + 1;
}

template <class Int>
bool IntegerFrom(const JsonValue& value, Int& out, std::string& error) {
    constexpr auto lo = std::numeric_limits<Int>::min();
    constexpr auto hi = std::numeric_limits<Int>::max();
    // Integers skip the double path below, so 64-bit values beyond 2^53 keep every digit.
    if (value.IsInteger()) {
        std::int64_t v = value.AsInteger();
        if constexpr (sizeof(Int) < sizeof(std::int64_t)) {
            if (v < lo || v > hi) {
                error = "integer out of range";
                return false;
            }
        }
        out = static_cast<Int>(v);
        return true;
    }
    std::optional<double> real;
    if (value.kind() == JsonValue::Kind::Number) real = value.AsNumber();
    if (value.IsString()) real = NumberInText(value.AsString());
    if (!real) {
        error = std::string("expected an integer, got ") + KindName(value);
        return false;
    }
    // Rounding comes before the range test: for an int32, 2147483647.4 still fits as 2147483647,
    // while 2147483647.5 becomes 2147483648 and is refused.
    double rounded = RoundHalfToEven(*real);
    // 2^63 is exactly representable; anything at or above it does not fit an int64.
    if (!std::isfinite(rounded) || rounded < static_cast<double>(lo) || rounded >= -static_cast<double>(lo) ||
        rounded > static_cast<double>(hi)) {
        error = "integer out of range";
        return false;
    }
    out = static_cast<Int>(rounded);
    return true;
}

}  // namespace

bool JsonReader::Mismatch(std::string_view expected, const JsonValue& value, std::string& error) {
    error = "expected " + std::string(expected) + ", got " + KindName(value);
    return false;
}

// Paths grow from the inside out: a plain reason becomes "id: expected ...", then "[2].id:
// expected ..." one level up. A plain reason must therefore not begin with '.' or '['.
std::string JsonReader::Joined(const std::string& reason) {
    if (!reason.empty() && (reason.front() == '.' || reason.front() == '[')) return reason;
    return ": " + reason;
}

bool JsonReader::ReadScalar(const JsonValue& value, bool& out, std::string& error) {
    if (value.IsBool()) {
        out = value.AsBool();
        return true;
    }
    if (value.IsNumber()) {
        out = value.AsNumber() != 0;
        return true;
    }
    if (value.IsString()) {
        std::string_view text = Trimmed(value.AsString());
        auto same = [&](std::string_view word) {
            if (text.size() != word.size()) return false;
            // Setting bit 0x20 turns an ASCII capital into its small letter ('T' 0x54 becomes 't'
            // 0x74), so "TRUE" matches. The word passed in must be in small letters.
            for (std::size_t i = 0; i < text.size(); ++i)
                if ((text[i] | 0x20) != word[i]) return false;
            return true;
        };
        if (same("true") || same("false")) {
            out = same("true");
            return true;
        }
    }
    return Mismatch("a boolean", value, error);
}

bool JsonReader::ReadScalar(const JsonValue& value, std::int32_t& out, std::string& error) {
    return IntegerFrom(value, out, error);
}

bool JsonReader::ReadScalar(const JsonValue& value, std::int64_t& out, std::string& error) {
    return IntegerFrom(value, out, error);
}

bool JsonReader::ReadScalar(const JsonValue& value, double& out, std::string& error) {
    if (value.IsNumber()) {
        out = value.AsNumber();
        return true;
    }
    if (value.IsString()) {
        if (auto number = NumberInText(value.AsString())) {
            out = *number;
            return true;
        }
    }
    return Mismatch("a number", value, error);
}

bool JsonReader::ReadScalar(const JsonValue& value, float& out, std::string& error) {
    double wide = 0;
    if (!ReadScalar(value, wide, error)) return false;
    out = static_cast<float>(wide);
    return true;
}

bool JsonReader::ReadScalar(const JsonValue& value, std::string& out, std::string& error) {
    switch (value.kind()) {
        case JsonValue::Kind::String:
            out = value.AsString();
            return true;
        case JsonValue::Kind::Integer:
            out = std::to_string(value.AsInteger());
            return true;
        case JsonValue::Kind::Number:
        case JsonValue::Kind::Bool:
            // Dump gives the JSON spelling, such as true or 1.5. A String must not go this way, as
            // Dump would add quotes and escapes.
            out = value.Dump();
            return true;
        default:
            return Mismatch("a string", value, error);
    }
}

}  // namespace NetWork
