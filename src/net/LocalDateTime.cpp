/*
 * Turns a Unix time into local calendar fields. Now and FromUnixSeconds lead to
 * FromUnixMilliseconds, which does the one time-zone conversion and keeps the offset and the
 * original milliseconds. WallClockMilliseconds works from those two values, ToString from the
 * calendar fields.
 */
#include "net/LocalDateTime.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <limits>

namespace NetWork {

LocalDateTime LocalDateTime::Now() {
    using namespace std::chrono;
    auto ms = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    return FromUnixMilliseconds(static_cast<std::int64_t>(ms));
}

LocalDateTime LocalDateTime::FromUnixSeconds(double seconds) {
    // Beyond a few hundred million years localtime cannot help anyway.
    constexpr double kLimit = 9.0e15;  // in milliseconds it still fits an int64
    if (!std::isfinite(seconds) || std::fabs(seconds) > kLimit) return LocalDateTime{};
    // Rounds towards the past on both sides of zero: -0.0005 s is -0.5 ms and becomes -1 ms.
    return FromUnixMilliseconds(static_cast<std::int64_t>(std::floor(seconds * 1000.0)));
}

LocalDateTime LocalDateTime::FromUnixMilliseconds(std::int64_t milliseconds) {
    std::int64_t wholeSeconds = milliseconds / 1000;
    std::int64_t rest = milliseconds % 1000;
    // Integer division truncates towards zero, so times before 1970 need a borrow: -1 ms splits
    // into 0 s and -1 ms, then becomes -1 s and 999 ms.
    if (rest < 0) {
        rest += 1000;
        --wholeSeconds;
    }
    std::time_t t = static_cast<std::time_t>(wholeSeconds);
    std::tm local{};
    if (localtime_r(&t, &local) == nullptr) return LocalDateTime{};
    LocalDateTime r;
    r.year = local.tm_year + 1900;
    r.month = local.tm_mon + 1;
    r.day = local.tm_mday;
    r.hour = local.tm_hour;
    r.minute = local.tm_min;
    r.second = local.tm_sec;
    r.millisecond = static_cast<int>(rest);
    r.utcOffsetSeconds = static_cast<int>(local.tm_gmtoff);
    r.unixMilliseconds = milliseconds;
    return r;
}

std::int64_t LocalDateTime::WallClockMilliseconds() const {
    // With an offset of 3600 s, Unix time 0 gives 3600000, as the local clock then shows 01:00.
    return unixMilliseconds + static_cast<std::int64_t>(utcOffsetSeconds) * 1000;
}

std::string LocalDateTime::ToString() const {
    char text[48];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", year, month, day, hour, minute, second);
    return text;
}

}  // namespace NetWork
