#pragma once
#include "engine/anim/AnimatorController.h"

namespace Korvane::Dashvale {

// The animations every dialog and the scene transition panel share. Both fade through the
// float curve "alpha", which AnimatorAlpha applies to the object's canvas group.
//
// Dialog: "TriOpen" pops the child "Panel" in (scale 0.85 → 1) and fades the dialog in;
// "TriClose" shrinks and fades it out and hides the dialog at the end.
// Transition panel: "TriOpen" fades it out (the scene appears), "TriClose" fades it in (the
// screen goes dark) and it stays so.
class DialogAnimations {
  public:
    DialogAnimations() = delete;

    static constexpr const char* kAlpha = "alpha";
    static constexpr const char* kPanel = "Panel";
    static constexpr float kOpenSeconds = 0.22f;
    static constexpr float kCloseSeconds = 0.18f;
    static constexpr float kFadeSeconds = 0.5f;

    static engine::AnimatorControllerPtr Dialog();
    static engine::AnimatorControllerPtr ScreenFade();
};

}  // namespace Korvane::Dashvale
