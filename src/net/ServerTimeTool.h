#pragma once
#include <cstdint>

#include "net/LocalDateTime.h"

namespace NetWork {

// The clock that stands in for server time: a reference Unix time plus the real time (unscaled,
// engine::Time::realtimeSinceStartup) elapsed since it was set. Main thread only.
class ServerTimeTool {
  public:
    static inline double serverTimeSpanSeconds = 0;
    static inline double realtimeSinceStartup = 0;
    static inline double serverLoginTimeSpanSeconds = 0;
    static inline double realtimeLoginSinceStartup = 0;

    // Ignored when stss is not positive or equals the stored reference.
    static void Set(double stss);
    static double ServerTimeSpanSeconds();
    // Nearest integer, halves to even; clamped to the 32-bit range once the time leaves it.
    static std::int32_t ServerTimeSpanSecondsInt32();
    static double realDeltaTimeSinceStartup();

    static void SetLogin(double stss);
    static double ServerLoginTimeSpanSeconds();
    static double realDeltaLoginTimeSinceStartup();

    static LocalDateTime TimeSpanToDateTime(double seconds);
    static LocalDateTime ServerTimeToLocalDateTime();

    ServerTimeTool() = delete;
};

}  // namespace NetWork
