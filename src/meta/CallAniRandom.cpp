/*
 * Keeps a chain of delayed calls going: Awake schedules the first PlayAnimation, and each run
 * schedules the next after a newly drawn pause.
 */
#include "meta/CallAniRandom.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "meta/Modules.h"

namespace Korvane::Dashvale {

CallAniRandom::CallAniRandom() {
    RegisterMethod("PlayAnimation", &CallAniRandom::PlayAnimation);
}

void CallAniRandom::Awake() {
    ScheduleNext();
}

void CallAniRandom::PlayAnimation() {
    if (engine::Animator* animator = myAnimator.get(); animator && CanBeSeen())
        animator->SetTrigger(nameTrigger);
    // Runs even when the trigger was skipped; otherwise the first hidden turn would end the chain.
    ScheduleNext();
}

void CallAniRandom::ScheduleNext() {
    Invoke("PlayAnimation", engine::Random::Range(timeRandom.x, timeRandom.y));
}

// A missing parent is no obstacle, but without a main game object the answer is false.
bool CallAniRandom::CanBeSeen() const {
    const engine::GameObject* self = gameObject();
    const engine::GameObject* parent = self->parent();
    const engine::GameObject* main = Modules::containMainGame.get();
    return self->activeInHierarchy() && (!parent || parent->activeInHierarchy()) && main &&
           main->activeInHierarchy();
}

}  // namespace Korvane::Dashvale
