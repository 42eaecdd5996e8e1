#include "net/HighIntervalTime.h"

#include "engine/core/Time.h"

namespace NetWork {

HighIntervalTime::HighIntervalTime(float interval) : interval(interval) {}

bool HighIntervalTime::IsNextTime() {
    float late = engine::Time::time - nextTime;
    if (late < 0) return false;
    // t + interval - late, written so that no rounding of t creeps into the schedule.
    nextTime += interval;
    return true;
}

}  // namespace NetWork
