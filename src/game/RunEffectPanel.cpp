/*
 * Plays the open or close trigger of a scene transition; without startOpen the panel stays idle
 * until CallClose.
 */
#include "game/RunEffectPanel.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace Korvane::Dashvale {

RunEffectPanel::RunEffectPanel() {
    RegisterMethod("CallClose", &RunEffectPanel::CallClose);
}

void RunEffectPanel::Awake() {
    if (!startOpen) return;
    SetTrigger("TriOpen");
    // The delay has to leave time for the opening animation, since the animator sits on the object
    // being destroyed.
    engine::Object::Destroy(gameObject(), timeRun);
}

void RunEffectPanel::CallClose() {
    SetTrigger("TriClose");
}

void RunEffectPanel::SetTrigger(const char* trigger) {
    if (auto* animator = GetComponent<engine::Animator>())
        animator->SetTrigger(trigger);
    else
        engine::Log::Error("RunEffectPanel: '" + gameObject()->name + "' has no animator for " + trigger);
}

}  // namespace Korvane::Dashvale
