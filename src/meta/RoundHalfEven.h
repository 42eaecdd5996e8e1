#pragma once
#include <climits>
#include <cmath>

namespace Korvane::Dashvale {

// The nearest integer with halves going to the even neighbour (2.5 → 2, 3.5 → 4), the rule for
// every real number the game shows or stores. Values beyond the int range are clamped, NaN is 0.
inline int RoundHalfEven(double value) {
    if (std::isnan(value)) return 0;
    if (value >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (value <= static_cast<double>(INT_MIN)) return INT_MIN;
    double floor = std::floor(value);
    double fraction = value - floor;
    int result = static_cast<int>(floor);
    if (fraction > 0.5 || (fraction == 0.5 && result % 2 != 0)) ++result;
    return result;
}

}  // namespace Korvane::Dashvale
