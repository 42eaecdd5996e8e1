#include "net/IntervalRandomTime.h"

#include <limits>

#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace NetWork {

// Lower than any clock reading, so that a query even at t = 0 answers true.
IntervalRandomTime::IntervalRandomTime(float x, float y)
    : time(x, y), nextTime(std::numeric_limits<float>::lowest()) {}

void IntervalRandomTime::RandomNextTime() {
    nextTime = engine::Time::time + engine::Random::Range(time.x, time.y);
}

bool IntervalRandomTime::IsAutoNextTime() {
    if (!IsNextTime()) return false;
    RandomNextTime();
    return true;
}

bool IntervalRandomTime::IsNextTime() const {
    return nextTime < engine::Time::time;
}

}  // namespace NetWork
