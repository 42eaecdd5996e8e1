#pragma once
#include <glm/vec2.hpp>

namespace NetWork {

// A timer on the game clock whose periods are drawn between time.x and time.y seconds
// (both ends included) from the engine's global generator. A new timer is due at once.
class IntervalRandomTime {
  public:
    glm::vec2 time{0.0f, 0.0f};
    float nextTime;

    IntervalRandomTime(float x, float y);

    float x() const { return time.x; }
    float y() const { return time.y; }

    void RandomNextTime();
    // Due (strictly past nextTime): reschedules and answers true.
    bool IsAutoNextTime();
    // Due, without rescheduling.
    bool IsNextTime() const;
};

}  // namespace NetWork
