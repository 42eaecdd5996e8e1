#pragma once
#include <glm/glm.hpp>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Korvane::Dashvale {

// An idle animation of the main page, triggered again and again after random pauses, but only
// while it can be seen.
class CallAniRandom : public engine::Component {
  public:
    CallAniRandom();
    CallAniRandom(const CallAniRandom&) = default;

    engine::Ref<engine::Animator> myAnimator;
    std::string nameTrigger = "TriPlay";
    glm::vec2 timeRandom{1.0f, 5.0f};  // seconds, both ends included

    void PlayAnimation();
    void Awake() override;

  private:
    void ScheduleNext();
    bool CanBeSeen() const;
};

}  // namespace Korvane::Dashvale
