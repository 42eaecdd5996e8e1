/*
 * Checks the text form of request values before they are used. Each check looks at the whole text,
 * usually its length first and then its characters, and answers yes or no without trimming or
 * changing anything; only the integer reader hands back a parsed value. The character tests are
 * plain ASCII ranges, so the locale plays no part and bytes outside ASCII fail them. No state is
 * shared.
 */
#include "sandbox/PayCenterSandboxInput.h"

#include <algorithm>
#include <charconv>
#include <string>

namespace Sandbox {
namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
bool IsLower(char c) {
    return c >= 'a' && c <= 'z';
}
bool IsUpper(char c) {
    return c >= 'A' && c <= 'Z';
}
bool IsLetter(char c) {
    return IsLower(c) || IsUpper(c);
}

// True for empty text, so callers that must refuse it check the length themselves.
template <class Pred>
bool All(std::string_view text, Pred pred) {
    return std::all_of(text.begin(), text.end(), pred);
}

}  // namespace

std::optional<std::int64_t> PayCenterSandboxInput::Integer(std::string_view text, std::int64_t min,
                                                           std::int64_t max) {
    // The sign is set aside only for the digit checks; from_chars below reads the full text with
    // it. A leading '+' counts as a non-digit and is refused.
    std::string_view digits = !text.empty() && text.front() == '-' ? text.substr(1) : text;
    // 18 digits always fit in 64 bits, so a longer number is refused here instead of overflowing.
    if (digits.empty() || digits.size() > 18 || !All(digits, IsDigit)) return std::nullopt;
    std::int64_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || value < min || value > max)
        return std::nullopt;
    return value;
}

bool PayCenterSandboxInput::IsNonce(std::string_view text) {
    return text.size() == 16 && All(text, [](char c) { return IsLower(c) || IsDigit(c); });
}

bool PayCenterSandboxInput::IsSignature(std::string_view text) {
    // Lower-case only, matching the hex that PayCenterSandboxCrypto::Sign writes.
    return text.size() == 32 && All(text, [](char c) { return IsDigit(c) || (c >= 'a' && c <= 'f'); });
}

bool PayCenterSandboxInput::IsKey(std::string_view text) {
    return !text.empty() && text.size() <= 64 &&
           All(text, [](char c) { return IsLower(c) || IsDigit(c) || c == '_'; });
}

bool PayCenterSandboxInput::IsAmount(std::string_view text) {
    // Splits at the first dot, so a second one lands in the cents and fails their digit check.
    const std::size_t dot = text.find('.');
    std::string_view whole = text.substr(0, dot);
    std::string_view cents = dot == std::string_view::npos ? std::string_view() : text.substr(dot + 1);
    if (whole.empty() || whole.size() > 7 || !All(whole, IsDigit)) return false;
    // A dot must be followed by one or two digits: "5" passes, "5." and "5.123" do not.
    if (dot != std::string_view::npos && (cents.empty() || cents.size() > 2 || !All(cents, IsDigit)))
        return false;
    // A leading zero is allowed only as the whole part itself: "0.50" passes, "05" does not.
    if (whole.size() > 1 && whole.front() == '0') return false;
    // Counts in hundredths to avoid floating point; the 7-digit limit above keeps stoll in range.
    // A single decimal is tenths, so "12.5" gives 1200 + 50 = 1250 and "12.05" gives 1205.
    std::int64_t units = std::stoll(std::string(whole)) * 100;
    if (!cents.empty()) units += std::stoll(std::string(cents)) * (cents.size() == 1 ? 10 : 1);
    // Zero is refused, and the largest amount is "1000000.00", which is exactly 100'000'000
    // hundredths.
    return units > 0 && units <= 100'000'000;
}

bool PayCenterSandboxInput::IsCurrency(std::string_view text) {
    return text.size() == 3 && All(text, IsUpper);
}

bool PayCenterSandboxInput::IsAppOrderId(std::string_view text) {
    return !text.empty() && text.size() <= 128 &&
           All(text, [](char c) { return IsLetter(c) || IsDigit(c) || c == '-' || c == '_' || c == '.'; });
}

bool PayCenterSandboxInput::IsCallbackUrl(std::string_view text) {
    bool scheme = text.starts_with("http://") || text.starts_with("https://");
    // IsPrintable lets spaces through, hence the separate search for one.
    return scheme && IsPrintable(text, 2048) && text.find(' ') == std::string_view::npos;
}

bool PayCenterSandboxInput::IsOrderNo(std::string_view text) {
    // Upper-case hex after the prefix, the alphabet of RandomHex; lower-case letters are refused.
    return text.size() == 18 && text.starts_with("PC") &&
           All(text.substr(2), [](char c) { return IsDigit(c) || (c >= 'A' && c <= 'F'); });
}

bool PayCenterSandboxInput::IsToken(std::string_view text) {
    return text.size() == 32 && All(text, [](char c) { return IsDigit(c) || (c >= 'A' && c <= 'F'); });
}

bool PayCenterSandboxInput::IsCardNumber(std::string_view text) {
    if (text.size() < 12 || text.size() > 19 || !All(text, IsDigit)) return false;
    int sum = 0;
    bool twice = false;
    // Luhn check from the right: every second digit is doubled, and 9 is taken off a result above
    // 9, so 7 becomes 14 and then 5. "000000000018" sums to 8 + 2 = 10 and passes.
    for (auto it = text.rbegin(); it != text.rend(); ++it) {
        int d = *it - '0';
        if (twice && (d *= 2) > 9) d -= 9;
        sum += d;
        twice = !twice;
    }
    return sum % 10 == 0;
}

bool PayCenterSandboxInput::IsCvc(std::string_view text) {
    return (text.size() == 3 || text.size() == 4) && All(text, IsDigit);
}

bool PayCenterSandboxInput::IsName(std::string_view text) {
    return !text.empty() && text.size() <= 64 &&
           All(text, [](char c) { return IsLetter(c) || c == ' ' || c == '-' || c == '\''; });
}

bool PayCenterSandboxInput::IsEmail(std::string_view text) {
    const std::size_t at = text.find('@');
    // The missing '@' must be ruled out before the search for a second one, because npos + 1 wraps
    // to 0.
    if (text.size() > 254 || at == 0 || at == std::string_view::npos ||
        text.find('@', at + 1) != std::string_view::npos)
        return false;
    std::string_view domain = text.substr(at + 1);
    const std::size_t dot = domain.rfind('.');
    if (dot == std::string_view::npos || dot == 0 || dot + 1 == domain.size()) return false;
    return All(text, [](char c) {
        return IsLetter(c) || IsDigit(c) || c == '.' || c == '-' || c == '_' || c == '@' || c == '+';
    });
}

bool PayCenterSandboxInput::IsCountry(std::string_view text) {
    return text.size() == 2 && All(text, IsUpper);
}

bool PayCenterSandboxInput::IsGroup(std::string_view text) {
    // Empty text is accepted here, unlike in IsName or IsKey.
    return text.size() <= 64 &&
           All(text, [](char c) { return IsLetter(c) || IsDigit(c) || c == '_' || c == '-'; });
}

bool PayCenterSandboxInput::IsPrintable(std::string_view text, std::size_t maxLength) {
    // Space to '~' pass; tabs, line breaks and DEL do not. Bytes from 0x80 up fail whether char is
    // signed or not, being either negative or above the range.
    return text.size() <= maxLength && All(text, [](char c) { return c >= 0x20 && c < 0x7F; });
}

}  // namespace Sandbox
