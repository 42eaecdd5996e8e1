#pragma once
#include "engine/ui/Sprite.h"

namespace Korvane::Dashvale {

// The in-run layer's pictures, drawn in code once and shared, in their own colours (images
// show them untinted): the head start's double chevron, the score booster's star, the key
// (the menu's key counter and the continue offer's prices) and the guide's arrow, which points
// left (the guide turns it for the other swipes).
class HudIcons {
  public:
    HudIcons() = delete;

    static const engine::Sprite& HeadStart();
    static const engine::Sprite& ScoreBooster();
    static const engine::Sprite& Key();
    static const engine::Sprite& GuideArrow();
};

}  // namespace Korvane::Dashvale
