#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

namespace Sandbox {

// Checks of the values the sandbox pay center accepts. Each answers false for anything it does
// not fully understand; none of them logs (values may be card data).
class PayCenterSandboxInput {
  public:
    // Plain decimal digits with an optional leading "-", within [min, max].
    static std::optional<std::int64_t> Integer(std::string_view text, std::int64_t min, std::int64_t max);
    static bool IsNonce(std::string_view text);      // 16 of [a-z0-9]
    static bool IsSignature(std::string_view text);  // 32 lower-case hex digits
    static bool IsKey(std::string_view text);        // a parameter name: 1..64 of [a-z0-9_]
    // Above zero, at most 1,000,000, at most two decimals: "10", "10.5", "9.99".
    static bool IsAmount(std::string_view text);
    static bool IsCurrency(std::string_view text);  // three upper-case letters
    static bool IsAppOrderId(std::string_view text);
    // "http://" or "https://" followed by printable characters, at most 2,048 in all.
    static bool IsCallbackUrl(std::string_view text);
    static bool IsOrderNo(std::string_view text);  // as the sandbox makes them
    static bool IsToken(std::string_view text);
    static bool IsCardNumber(std::string_view text);  // 12..19 digits passing the Luhn check
    static bool IsCvc(std::string_view text);         // 3 or 4 digits
    static bool IsName(std::string_view text);        // 1..64 letters, spaces, "-" or "'"
    static bool IsEmail(std::string_view text);
    static bool IsCountry(std::string_view text);  // two upper-case letters
    static bool IsGroup(std::string_view text);    // 0..64 of [A-Za-z0-9_-]
    // Printable ASCII (space included), at most maxLength.
    static bool IsPrintable(std::string_view text, std::size_t maxLength);

    PayCenterSandboxInput() = delete;
};

}  // namespace Sandbox
