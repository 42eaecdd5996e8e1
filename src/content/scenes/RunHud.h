#pragma once
#include "engine/anim/AnimatorController.h"

namespace engine {
class GameObject;
class TouchArea;
}  // namespace engine

namespace Korvane::Dashvale {

class PageMainGame;

// The main page's in-run layer ("containUIPlay", hidden until a run begins): the score, the
// coins and the multiplier along the top, the pause button, the score-to-beat marker, the item
// buttons (containButtonBuy, from the template panelShowBuyItems), the power-up timers' holder
// (containMesItems), the "+N" effect template, the first-run guide, and a full-screen touch
// area underneath them all that takes the swipes.
class RunHud {
  public:
    RunHud() = delete;

    // The page's clip fires its event this long after "TriPlay".
    static constexpr float kPlayEventSeconds = 0.1f;

    // Built in containMainGame; hands the HUD references to Modules and the layers to the page.
    static engine::TouchArea* Build(engine::GameObject* containMainGame, PageMainGame& page);
    // "Idle" → "Play" on "TriPlay" (its event calls StartMainGame), back on "TriReset".
    static engine::AnimatorControllerPtr PageAnimation();
    // An item button pops in on "TriOpen"; "TriClose" shrinks and hides it, and its last event
    // lets the buttons above drop ("AddForeDown").
    static engine::AnimatorControllerPtr ItemButtonAnimation();

    static constexpr float kItemButtonSize = 96.0f;

  private:
    static void TopBar(engine::GameObject* layer, PageMainGame& page);
    static void ScoreToBeat(engine::GameObject* layer);
    static void ItemButtons(engine::GameObject* layer, PageMainGame& page);
    static engine::GameObject* ItemButtonTemplate(engine::GameObject* holder);
    static void Holders(engine::GameObject* layer);
    static void Guide(engine::GameObject* layer);
};

}  // namespace Korvane::Dashvale
