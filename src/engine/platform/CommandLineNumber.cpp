/*
 * Turns the text of an option into a number that was parsed to its last character and lies in the
 * given range. On failure `error` says whether the text was unusable or the number out of range;
 * on success it is left untouched.
 */
#include "engine/platform/CommandLineNumber.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <system_error>

namespace engine {
namespace {

std::string Quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

}  // namespace

std::optional<std::int64_t> CommandLineNumber::Integer(std::string_view option, std::string_view text,
                                                       std::int64_t min, std::int64_t max,
                                                       std::string& error) {
    const std::string range = "from " + std::to_string(min) + " to " + std::to_string(max);
    std::int64_t value = 0;
    const char* first = text.data();
    const char* last = text.data() + text.size();
    // from_chars takes no '+', so "+5" is refused like any other stray character.
    auto [end, ec] = std::from_chars(first, last, value);
    // Overflow passes this test because from_chars still consumes all the digits:
    // "99999999999999999999" goes on to the range message, while "12x" stops at the 'x' and is
    // refused here.
    if (text.empty() || (ec != std::errc() && ec != std::errc::result_out_of_range) || end != last) {
        error = std::string(option) + " needs a whole number " + range + ", not " + Quoted(text);
        return std::nullopt;
    }
    // On overflow from_chars leaves `value` at 0, which may lie inside the range, so `ec` has to
    // be tested too.
    if (ec == std::errc::result_out_of_range || value < min || value > max) {
        error = std::string(option) + " " + std::string(text) + " is out of range: it takes a whole number " +
                range;
        return std::nullopt;
    }
    return value;
}

std::optional<double> CommandLineNumber::Real(std::string_view option, std::string_view text, double above,
                                              double atMost, std::string& error) {
    char bounds[96];
    std::snprintf(bounds, sizeof bounds, "above %g and at most %g", above, atMost);
    double value = 0;
    const char* last = text.data() + text.size();
    auto [end, ec] = std::from_chars(text.data(), last, value);
    // from_chars accepts "inf" and "nan", hence the isfinite test. Unlike in Integer, a number too
    // large for the type, such as "1e999", is refused here.
    if (text.empty() || ec != std::errc() || end != last || !std::isfinite(value)) {
        error = std::string(option) + " needs a number " + bounds + ", not " + Quoted(text);
        return std::nullopt;
    }
    // The lower bound is excluded and the upper included: with 0 and 4, "0" is refused and "4"
    // accepted.
    if (!(value > above && value <= atMost)) {
        error =
            std::string(option) + " " + std::string(text) + " is out of range: it takes a number " + bounds;
        return std::nullopt;
    }
    return value;
}

}  // namespace engine
