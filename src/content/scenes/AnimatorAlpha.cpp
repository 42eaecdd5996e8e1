/*
 * Copies the animator's alpha to the canvas group in LateUpdate, offering the current alpha as the
 * fallback; without either component it does nothing.
 */
#include "content/scenes/AnimatorAlpha.h"

#include "content/scenes/DialogAnimations.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace Korvane::Dashvale {

void AnimatorAlpha::LateUpdate() {
    auto* group = GetComponent<engine::CanvasGroup>();
    auto* animator = GetComponent<engine::Animator>();
    if (!group || !animator) return;
    group->alpha = animator->GetProperty(DialogAnimations::kAlpha, group->alpha);
}

}  // namespace Korvane::Dashvale
