#pragma once

namespace Korvane::Dashvale {

// The main page's swipe thresholds, in reference pixels. The page component inherits them and
// puts itself in Modules::pageMainGame, so that a sensitivity change reaches it.
struct SwipeThresholds {
    float minSwipeDistY = 0.0f;
    float minSwipeDistX = 0.0f;
    float originSwipeDistY = 0.0f;
    float originSwipeDistX = 0.0f;

  protected:
    ~SwipeThresholds() = default;
};

}  // namespace Korvane::Dashvale
