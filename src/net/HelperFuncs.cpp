/*
 * Formats amounts, durations and ids as text, judges typed characters, and packs text as Base64,
 * optionally through zlib. The public functions build on the small file-local helpers above them:
 * the character checks combine IsDigit and IsLetter, and the duration texts pass through
 * WholeSeconds, TwoDigits and ClockText. Bad input is answered with a fallback value such as 0,
 * "0", an empty text or nullopt, usually with a log line, rather than an exception. The only state
 * kept between calls is the installed user id provider and the compiled e-mail pattern.
 */
#include "net/HelperFuncs.h"

#include <zlib.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <limits>
#include <regex>

#include "engine/core/Random.h"
#include "net/Base64.h"
#include "net/DebugLog.h"
#include "net/LocalDateTime.h"
#include "net/RandomCenter.h"

namespace NetWork {
namespace {

constexpr std::size_t kMaxEmailLength = 254;

// A function-local static is built on first use, so a provider can be installed during start-up
// whatever the initialization order of other globals.
HelperFuncs::UserIdProvider& UserIdSource() {
    static HelperFuncs::UserIdProvider provider;
    return provider;
}

// Only ASCII digits count; a full-width digit such as U+FF11 is refused.
bool IsDigit(char32_t c) {
    return c >= U'0' && c <= U'9';
}
bool IsLetter(char32_t c) {
    return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z');
}
// Narrowing to char loses nothing only for ASCII, so callers first make sure that c is "." or "$".
bool Holds(std::string_view text, char32_t c) {
    return text.find(static_cast<char>(c)) != std::string_view::npos;
}

// Ends zlib's use of the stream on every path.
struct InflateStream {
    // Value-initialized because inflateInit reads the allocator and input fields; null allocators
    // select zlib's own.
    z_stream zs{};
    bool open = false;
    InflateStream() { open = inflateInit(&zs) == Z_OK; }
    ~InflateStream() {
        if (open) inflateEnd(&zs);
    }
    // A copy would share zlib's internal state and release it twice.
    InflateStream(const InflateStream&) = delete;
    InflateStream& operator=(const InflateStream&) = delete;
};

// Lets each failure in ZipDecompress log and return in one statement; the caller sees the same
// empty text as for empty input.
std::string DecompressFail(std::string_view reason) {
    DebugLog::LogError("ZipDecompress fail " + std::string(reason));
    return {};
}

// Two is a minimum width, not a limit: 7 gives "07", 125 gives "125".
std::string TwoDigits(std::int64_t value) {
    char text[24];
    std::snprintf(text, sizeof text, "%02lld", static_cast<long long>(value));
    return text;
}

std::int64_t WholeSeconds(double seconds) {
    if (!(seconds > 0)) return 0;  // negatives and NaN
    // Below 2^53, so whole seconds are still exact in a double and the cast to int64 cannot
    // overflow; infinity ends up here too.
    constexpr double kMax = 9.0e15;
    return static_cast<std::int64_t>(std::floor(std::min(seconds, kMax)));
}

}  // namespace

void HelperFuncs::SetUserIdProvider(UserIdProvider provider) {
    UserIdSource() = std::move(provider);
}

std::int32_t HelperFuncs::GetUserId() {
    if (!UserIdSource()) {
        DebugLog::LogError("GetUserId: the payment configuration does not exist yet");
        return 0;
    }
    // The first call fetches the stored function, the second runs it.
    return UserIdSource()();
}

std::string HelperFuncs::GenerateOrderId(std::int32_t userId) {
    RandomCenter& random = RandomCenter::Instance();
    LocalDateTime now = LocalDateTime::Now();
    int serial = random.GetIntRange(100000, 999999);
    return std::to_string(now.year) + "-" + std::to_string(now.month) + "-" + std::to_string(now.day) + "-" +
           std::to_string(now.WallClockMilliseconds()) + "-" + std::to_string(serial) + "-" +
           std::to_string(userId);
}

std::string HelperFuncs::GetTimeStamp() {
    return std::to_string(LocalDateTime::Now().WallClockMilliseconds());
}

// Flooring at four decimals first keeps tiny excess from costing a cent: 1.00001 becomes 10000,
// then 100, then "1". A real excess still rounds up: 1.23456 becomes 12345, then 123.45, then 124,
// giving "1.24".
std::string HelperFuncs::AutoDoubleCash(double cash) {
    // Adding 0.0 turns a negative zero (a tiny negative amount rounded up) into "0".
    double v = std::ceil(std::floor(cash * 10000) / 100) / 100 + 0.0;
    if (!std::isfinite(v)) {
        DebugLog::LogWarning("AutoDoubleCash: the amount is not a finite number");
        return "0";
    }
    // The largest double has 309 integer digits; sign, point, decimals and terminator still fit.
    char text[400];
    std::snprintf(text, sizeof text, "%.2f", v);
    std::string s = text;
    std::size_t dot = s.find('.');
    std::string integerPart = s.substr(0, dot);
    char d1 = s[dot + 1];
    char d2 = s[dot + 2];
    // Exactly two decimals are present here, so testing the last one first is enough: "9.99"
    // stays, "1.50" becomes "1.5", "10.00" becomes "10".
    if (d2 != '0') return s;
    if (d1 != '0') return integerPart + "." + d1;
    return integerPart;
}

std::string HelperFuncs::CreateRandomIds(int count) {
    std::string ids;
    if (count <= 0) return ids;
    ids.reserve(static_cast<std::size_t>(count));
    // Each index must land in 0 to 35: the table has 36 characters and operator[] does not check.
    const int size = static_cast<int>(DistinctIdTable.size());
    for (int i = 0; i < count; ++i)
        ids.push_back(DistinctIdTable[static_cast<std::size_t>(engine::Random::Range(0, size))]);
    return ids;
}

std::string HelperFuncs::StringToBase64String(std::string_view text) {
    return Base64::Encode(text);
}

std::optional<std::string> HelperFuncs::Base64StringToString(std::string_view base64) {
    std::string reason;
    auto bytes = Base64::Decode(base64, &reason);
    // nullopt keeps a decoding failure apart from a valid text that decodes to nothing.
    if (!bytes) {
        DebugLog::LogError("Base64StringToString fail " + reason);
        return std::nullopt;
    }
    return std::string(bytes->begin(), bytes->end());
}

std::string HelperFuncs::ZipCompress(std::optional<std::string_view> text) {
    if (!text || text->empty()) return {};
    // compressBound gives the worst-case size, so compress2 has room for its output. compress2
    // then overwrites size with the real length, which is why the encoding below uses size and not
    // the vector's length.
    uLongf size = compressBound(static_cast<uLong>(text->size()));
    std::vector<Bytef> compressed(size);
    int rc = compress2(compressed.data(), &size, reinterpret_cast<const Bytef*>(text->data()),
                       static_cast<uLong>(text->size()), Z_DEFAULT_COMPRESSION);
    if (rc != Z_OK) {
        DebugLog::LogError("ZipCompress fail " + std::string(zError(rc)));
        return {};
    }
    DebugLog::Log("ZipCompress compressedData.Length = " + std::to_string(size));
    return Base64::Encode(std::span<const std::uint8_t>(compressed.data(), size));
}

std::string HelperFuncs::ZipDecompress(std::optional<std::string_view> base64) {
    if (!base64 || base64->empty()) return {};
    std::string reason;
    auto bytes = Base64::Decode(*base64, &reason);
    if (!bytes) return DecompressFail(reason);
    // zlib counts its input in a uInt, so a longer buffer would be cut silently by the cast below.
    if (bytes->size() > std::numeric_limits<uInt>::max()) return DecompressFail("the text is too long");
    InflateStream stream;
    // zs.msg may be null, and a string_view cannot be built from a null pointer.
    if (!stream.open) return DecompressFail(stream.zs.msg ? stream.zs.msg : "cannot start inflating");
    z_stream& zs = stream.zs;
    zs.next_in = bytes->data();
    zs.avail_in = static_cast<uInt>(bytes->size());
    std::string out;
    std::array<Bytef, 16384> chunk;
    int rc = Z_OK;
    // Each pass consumes input or fills the chunk, and the output is capped: the loop ends.
    while (rc != Z_STREAM_END) {
        zs.next_out = chunk.data();
        zs.avail_out = static_cast<uInt>(chunk.size());
        rc = inflate(&zs, Z_NO_FLUSH);
        if (rc == Z_NEED_DICT) return DecompressFail("the stream needs a preset dictionary");
        // With a fresh output chunk on each pass, this means that the input ran out before the end
        // marker, as in a truncated text.
        if (rc == Z_BUF_ERROR) return DecompressFail("incomplete zlib stream");
        if (rc != Z_OK && rc != Z_STREAM_END) return DecompressFail(zs.msg ? zs.msg : zError(rc));
        // avail_out is what inflate left unused, so the difference is the number of bytes written
        // in this pass.
        out.append(reinterpret_cast<const char*>(chunk.data()), chunk.size() - zs.avail_out);
        // Checked after each chunk, so the text grows at most 16384 bytes past the limit before it
        // is dropped.
        if (out.size() > kMaxInflatedBytes) return DecompressFail("the text inflates beyond the size limit");
    }
    // Only one stream is accepted: a second stream or stray bytes behind it fail the whole text.
    if (zs.avail_in != 0) return DecompressFail("data after the end of the zlib stream");
    return out;
}

bool HelperFuncs::IsEmailString(std::string_view text) {
    if (text.size() > kMaxEmailLength) return false;  // the regex engine recurses per character
    static const std::regex pattern{std::string(mailReg)};
    std::string lower(text);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    try {
        return std::regex_match(lower, pattern);
    } catch (const std::regex_error&) {
        // Matching can throw when the regex engine runs out of stack or exceeds its complexity
        // limit; such a text counts as no address.
        return false;
    }
}

// This and the following checks judge a single character, not the finished text: IsCardDateChar
// accepts every "/", however many were typed before.
bool HelperFuncs::IsNumberChar(char32_t c) {
    return IsDigit(c);
}
bool HelperFuncs::IsCardNumberChar(char32_t c) {
    return IsDigit(c) || c == U' ';
}
bool HelperFuncs::IsCardDateChar(char32_t c) {
    return IsDigit(c) || c == U'/';
}
bool HelperFuncs::IsCreditDateChar(char32_t c) {
    return IsCardDateChar(c);
}
bool HelperFuncs::IsPhoneNumberChar(char32_t c) {
    return IsDigit(c) || c == U'+';
}
bool HelperFuncs::IsEnNameChar(char32_t c) {
    return IsLetter(c);
}
bool HelperFuncs::IsCountryCodeChar(char32_t c) {
    return IsLetter(c);
}
bool HelperFuncs::IsLetterNumberChar(char32_t c) {
    return IsLetter(c) || IsDigit(c);
}
bool HelperFuncs::IsAccountChar(char32_t c) {
    return IsLetterNumberChar(c);
}
bool HelperFuncs::IsCityChar(char32_t c) {
    return IsLetter(c) || c == U' ';
}
bool HelperFuncs::IsStateChar(char32_t c) {
    return IsCityChar(c);
}
bool HelperFuncs::IsLetterNameChar(char32_t c) {
    return IsLetter(c) || IsDigit(c) || c == U' ' || c == U'.' || c == U'_';
}
bool HelperFuncs::IsEmailChar(char32_t c) {
    return IsLetter(c) || IsDigit(c) || c == U'-' || c == U'.' || c == U'@' || c == U'_';
}

// With "$1.5" typed so far, another "." or "$" is refused while digits still pass. Only repetition
// is tested, not position.
bool HelperFuncs::IsCashChar(std::string_view text, char32_t c) {
    if (IsDigit(c)) return true;
    return (c == U'.' || c == U'$') && !Holds(text, c);
}

bool HelperFuncs::IsCashCharNoMark(std::string_view text, char32_t c) {
    if (IsDigit(c)) return true;
    return c == U'.' && !Holds(text, c);
}

void HelperFuncs::ShowNotification(std::string_view text) {
    DebugLog::Yellow("ShowNotification = " + std::string(text));
}

std::string HelperFuncs::SecondsToTimeString(int sec) {
    if (sec < 0) sec = 0;
    return TwoDigits(sec / 60) + ":" + TwoDigits(sec % 60);
}

// Hours do not wrap at 24: 3661 gives "01:01:01" and 86400 gives "24:00:00".
std::string HelperFuncs::ClockText(std::int64_t seconds) {
    return TwoDigits(seconds / 3600) + ":" + TwoDigits(seconds % 3600 / 60) + ":" + TwoDigits(seconds % 60);
}

std::string HelperFuncs::TimeSpanToDate(double seconds) {
    std::int64_t s = WholeSeconds(seconds);
    const auto day = static_cast<std::int64_t>(day_sec);
    const auto hour = static_cast<std::int64_t>(hour_sec);
    // 172800 gives "2 Days", 90000 gives "1Day1h" and 86460 gives "1 Day". Exactly 86400 fails
    // both tests and falls through to the clock form.
    if (seconds >= 2 * day_sec) return std::to_string(s / day) + " Days";
    if (seconds > day_sec) {
        std::int64_t hours = (s - day) / hour;
        return hours > 0 ? "1Day" + std::to_string(hours) + "h" : "1 Day";
    }
    return ClockText(s);
}

std::string HelperFuncs::TimeSpanToFullDate(double seconds) {
    std::int64_t s = WholeSeconds(seconds);
    const auto day = static_cast<std::int64_t>(day_sec);
    // A full day already switches form here, unlike in TimeSpanToDate: 86400 gives "1d:00:00:00",
    // 90061 gives "1d:01:01:01".
    if (s >= day) return std::to_string(s / day) + "d:" + ClockText(s % day);
    return ClockText(s);
}

}  // namespace NetWork
