#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/HeroHooks.h"

namespace Korvane::Dashvale {

// What the hero needs from the contact handling until that handling exists: a touch-down
// while falling is a landing, and the ground probes know obstacles and collapsing road pieces
// by their components. It classifies nothing else: bumps and crashes come with the contact
// rules, which replace this component.
class RunContactStandIn : public engine::Component, public HeroHooks {
  public:
    RunContactStandIn() = default;
    RunContactStandIn(const RunContactStandIn&) = default;

    engine::Ref<engine::Component> hero;

    void OnCollisionEnter(const engine::Collision& collision) override;
    bool IsObstacle(const engine::GameObject& object, bool& neverDestroy) const override;
    bool IsCollapsingRoad(const engine::GameObject& piece, bool& trapStarted) const override;
};

}  // namespace Korvane::Dashvale
