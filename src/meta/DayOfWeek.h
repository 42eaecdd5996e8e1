#pragma once
#include <string>

namespace Korvane::Dashvale {

// One row of the weekly reminder table: whether a reminder may come on that day, and at what
// time of day ("19:00:00").
struct DayOfWeek {
    std::string dayName;  // shown only
    bool alowRemind = false;
    std::string time;
};

}  // namespace Korvane::Dashvale
