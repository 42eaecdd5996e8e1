#pragma once
#include "engine/anim/AnimatorController.h"

namespace engine {
class GameObject;
struct Sprite;
}  // namespace engine

namespace Korvane::Dashvale {

// The in-run panels of the bonus road and of the crash into the camera, handed to Modules:
// - panelBGEffectBonus: the cover that hides the switch to and from the bonus road. "TriOpen"
//   fades it in and then holds it in "BGEffectBonusRoadShow" (the screen is covered);
//   "TriClose" fades it out and its last key hides it.
// - panelTextEffectBonus: the banner, children "TextTop" and "TextDown"; its clip
//   "TextEffectBonusRoadRun" swings it in, holds it and hides it.
// - panelCrackGlass: cracked glass over the whole screen.
// None of them takes the pointer: the swipes below keep working.
class BonusRoadPanels {
  public:
    BonusRoadPanels() = delete;

    static constexpr float kCoverFadeSeconds = 0.35f;
    static constexpr float kBannerSeconds = 2.2f;

    // Built under the in-run layer, after the HUD so that they lie over it.
    static void Build(engine::GameObject* layer);

    static engine::AnimatorControllerPtr CoverAnimation();
    static engine::AnimatorControllerPtr BannerAnimation();
    // White cracks radiating from an impact point, on a transparent picture.
    static const engine::Sprite& CrackSprite();
};

}  // namespace Korvane::Dashvale
