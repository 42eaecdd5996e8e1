#pragma once
#include <cstdint>
#include <string>

namespace NetWork {

// A wall-clock reading in the device's time zone (honours TZ).
class LocalDateTime {
  public:
    int year = 1970;
    int month = 1;  // 1..12
    int day = 1;    // 1..31
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
    // Seconds east of UTC in effect at this moment (daylight saving included).
    int utcOffsetSeconds = 0;
    // The Unix time this reading stands for, in milliseconds.
    std::int64_t unixMilliseconds = 0;

    static LocalDateTime Now();
    // A Unix time that cannot be represented reads as the epoch in UTC.
    static LocalDateTime FromUnixSeconds(double seconds);
    static LocalDateTime FromUnixMilliseconds(std::int64_t milliseconds);

    // Milliseconds from 1970-01-01 00:00 to this reading, both taken as wall-clock times.
    std::int64_t WallClockMilliseconds() const;
    // "yyyy-MM-dd HH:mm:ss"
    std::string ToString() const;
};

}  // namespace NetWork
