#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace NetWork {

// Small shared helpers of the money side: money text, identifiers, input checks, Base64 text,
// zlib text compression, duration texts. Main thread only.
class HelperFuncs {
  public:
    static constexpr std::string_view DistinctIdTable = "0123456789abcdefghijklmnopqrstuvwxyz";
    static constexpr float hour_sec = 3600;
    static constexpr float day_sec = 86400;
    // The e-mail pattern; compiled once, on first use of IsEmailString.
    static constexpr std::string_view mailReg =
        R"(^([0-9A-Za-z\-_\.]+)@([0-9a-z]+\.[a-z]{2,3}(\.[a-z]{2})?)$)";

    // The payment configuration owns the player's numeric user id. It installs this provider when
    // it is created (and clears it with an empty function when it goes); until then GetUserId
    // answers 0 and writes an error line.
    using UserIdProvider = std::function<std::int32_t()>;
    static void SetUserIdProvider(UserIdProvider provider);
    static std::int32_t GetUserId();

    // "yyyy-M-d-<GetTimeStamp>-<random 100000..999998>-<userId>" from one reading of the clock.
    static std::string GenerateOrderId(std::int32_t userId);
    // Milliseconds from 1970-01-01 00:00 to now, both read as local wall-clock times.
    static std::string GetTimeStamp();
    // The amount cut to four decimals, rounded up to cents, written with "." and without
    // trailing zero decimals: 10, 1.5, 9.99.
    static std::string AutoDoubleCash(double cash);
    // count characters drawn from DistinctIdTable; empty for count <= 0.
    static std::string CreateRandomIds(int count);

    static std::string StringToBase64String(std::string_view text);
    // nullopt (and an error line) when the text is not Base64.
    static std::optional<std::string> Base64StringToString(std::string_view base64);

    // Base64 of the zlib stream (RFC 1950, level 6) of the text; "" for an absent or empty text
    // or when compressing fails (with an error line).
    static std::string ZipCompress(std::optional<std::string_view> text);
    // The text inside the Base64 of a zlib stream; "" for an absent or empty text, or (with an
    // error line) for text that is not Base64 of one complete zlib stream, or that would inflate
    // beyond kMaxInflatedBytes.
    static std::string ZipDecompress(std::optional<std::string_view> base64);
    static constexpr std::size_t kMaxInflatedBytes = 64u * 1024u * 1024u;

    // Lower-cased, the whole text must match mailReg. Texts longer than an address can be
    // (254 characters) are refused before matching.
    static bool IsEmailString(std::string_view text);

    static bool IsNumberChar(char32_t c);
    static bool IsCardNumberChar(char32_t c);
    static bool IsCardDateChar(char32_t c);
    static bool IsCreditDateChar(char32_t c);
    static bool IsPhoneNumberChar(char32_t c);
    static bool IsEnNameChar(char32_t c);
    static bool IsCountryCodeChar(char32_t c);
    static bool IsLetterNumberChar(char32_t c);
    static bool IsAccountChar(char32_t c);
    static bool IsCityChar(char32_t c);
    static bool IsStateChar(char32_t c);
    static bool IsLetterNameChar(char32_t c);
    static bool IsEmailChar(char32_t c);
    // Digits always; "." and "$" only once in the text typed so far.
    static bool IsCashChar(std::string_view text, char32_t c);
    // Digits always; "." only once.
    static bool IsCashCharNoMark(std::string_view text, char32_t c);

    // Only logs: the player sees nothing.
    static void ShowNotification(std::string_view text);

    // Negative durations read as 0.
    static std::string SecondsToTimeString(int sec);  // "mm:ss"
    static std::string TimeSpanToDate(double seconds);
    static std::string TimeSpanToFullDate(double seconds);

    HelperFuncs() = delete;

  private:
    static std::string ClockText(std::int64_t seconds);  // "hh:mm:ss"
};

}  // namespace NetWork
