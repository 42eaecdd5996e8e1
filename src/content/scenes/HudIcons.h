#pragma once
#include "engine/ui/Sprite.h"

namespace Korvane::Dashvale {

// The in-run layer's pictures, drawn in code once and shared, in their own colours (images
// show them untinted): the head start's double chevron, the score booster's star, the key
// (the menu's key counter and the continue offer's prices), the guide's arrow, which points
// left (the guide turns it for the other swipes), and the items of the power-up timers: the
// magnet, the jetpack, the score multiplier's "×2", the super sneakers, the hoverboard, the
// hoverbike, and the mystery box.
class HudIcons {
  public:
    HudIcons() = delete;

    static const engine::Sprite& HeadStart();
    static const engine::Sprite& ScoreBooster();
    static const engine::Sprite& Key();
    static const engine::Sprite& GuideArrow();
    static const engine::Sprite& Magnet();
    static const engine::Sprite& Jetpack();
    static const engine::Sprite& Multiplier();
    static const engine::Sprite& Sneakers();
    static const engine::Sprite& Hoverboard();
    static const engine::Sprite& Hoverbike();
    static const engine::Sprite& MysteryBox();
};

}  // namespace Korvane::Dashvale
