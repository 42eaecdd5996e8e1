#pragma once

namespace NetWork {

// A repeating timer on the game clock that carries lateness over, so that in the long run it
// fires once per interval however irregular the queries are. The first query answers true.
class HighIntervalTime {
  public:
    float interval = 0;
    float nextTime = 0;

    explicit HighIntervalTime(float interval);

    bool IsNextTime();
};

}  // namespace NetWork
