#pragma once

namespace NetWork {

// A repeating timer on the game clock (engine::Time::time). Lateness is not carried over:
// the next period starts at the moment the due time was noticed.
class IntervalTime {
  public:
    float interval = 0;
    float nextTime = 0;

    explicit IntervalTime(float interval);
    IntervalTime(float firstInterval, float interval);

    // True once the game clock is strictly past nextTime; then the next period starts.
    bool IsNextTime();
    // Makes the next IsNextTime answer true.
    void ForceNextTime();
};

}  // namespace NetWork
