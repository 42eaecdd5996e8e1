/*
 * Derives server time from a stored reference and the real-time reading taken with it. Set keeps
 * one such pair and SetLogin another, and each clock adds the real time passed since its own pair
 * was stored. The conversions to an integer or a local date start from the first clock.
 */
#include "net/ServerTimeTool.h"

#include <cmath>
#include <limits>

#include "engine/core/Time.h"

namespace NetWork {
namespace {

double RealNow() {
    return engine::Time::realtimeSinceStartup;
}

// Ties go to the even neighbour: 2.5 gives 2, 3.5 gives 4 and -1.5 gives -2.
double RoundHalfToEven(double value) {
    double floor = std::floor(value);
    double fraction = value - floor;
    if (fraction > 0.5) return floor + 1;
    if (fraction < 0.5) return floor;
    return std::fmod(floor, 2.0) == 0 ? floor : floor + 1;
}

}  // namespace

void ServerTimeTool::Set(double stss) {
    // Storing the same value again would restart the elapsed time: with 100 stored and 8 s gone
    // the clock reads 108, and it would jump back to 100.
    if (stss <= 0 || stss == serverTimeSpanSeconds) return;
    serverTimeSpanSeconds = stss;
    realtimeSinceStartup = RealNow();
}

double ServerTimeTool::ServerTimeSpanSeconds() {
    return serverTimeSpanSeconds + realDeltaTimeSinceStartup();
}

std::int32_t ServerTimeTool::ServerTimeSpanSecondsInt32() {
    double seconds = ServerTimeSpanSeconds();
    // NaN fails both limit checks below, and casting it to an integer is undefined, as is casting
    // a value beyond the limits.
    if (std::isnan(seconds)) return 0;
    double rounded = RoundHalfToEven(seconds);
    if (rounded >= static_cast<double>(std::numeric_limits<std::int32_t>::max()))
        return std::numeric_limits<std::int32_t>::max();
    if (rounded <= static_cast<double>(std::numeric_limits<std::int32_t>::min()))
        return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(rounded);
}

double ServerTimeTool::realDeltaTimeSinceStartup() {
    return RealNow() - realtimeSinceStartup;
}

void ServerTimeTool::SetLogin(double stss) {
    // Unlike Set, this takes any value, and a repeated one restarts the login clock.
    serverLoginTimeSpanSeconds = stss;
    realtimeLoginSinceStartup = RealNow();
}

double ServerTimeTool::ServerLoginTimeSpanSeconds() {
    return serverLoginTimeSpanSeconds + realDeltaLoginTimeSinceStartup();
}

double ServerTimeTool::realDeltaLoginTimeSinceStartup() {
    return RealNow() - realtimeLoginSinceStartup;
}

LocalDateTime ServerTimeTool::TimeSpanToDateTime(double seconds) {
    return LocalDateTime::FromUnixSeconds(seconds);
}

LocalDateTime ServerTimeTool::ServerTimeToLocalDateTime() {
    return TimeSpanToDateTime(ServerTimeSpanSeconds());
}

}  // namespace NetWork
