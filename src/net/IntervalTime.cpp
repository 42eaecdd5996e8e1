#include "net/IntervalTime.h"

#include <limits>

#include "engine/core/Time.h"

namespace NetWork {

IntervalTime::IntervalTime(float interval) : IntervalTime(interval, interval) {}

IntervalTime::IntervalTime(float firstInterval, float interval)
    : interval(interval), nextTime(engine::Time::time + firstInterval) {}

bool IntervalTime::IsNextTime() {
    float t = engine::Time::time;
    if (t > nextTime) {
        nextTime = t + interval;
        return true;
    }
    return false;
}

void IntervalTime::ForceNextTime() {
    // Lower than any clock reading, so that a query even at t = 0 answers true.
    nextTime = std::numeric_limits<float>::lowest();
}

}  // namespace NetWork
