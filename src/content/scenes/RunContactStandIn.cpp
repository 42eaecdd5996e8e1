/*
 * Answers the hero's contact questions from components alone: an object is an obstacle or a
 * collapsing piece exactly when it carries the matching component.
 */
#include "content/scenes/RunContactStandIn.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collision.h"
#include "game/BarrierInformation.h"
#include "game/BonusRoadDown.h"
#include "game/HeroController.h"

namespace Korvane::Dashvale {

void RunContactStandIn::OnCollisionEnter(const engine::Collision&) {
    // The Ref is typed to the base component, so anything but a HeroController is ignored here.
    auto* runner = dynamic_cast<HeroController*>(hero.get());
    if (runner && runner->checkFalling) runner->HandleOnTerrain();
}

// neverDestroy is written on both outcomes, false without a barrier.
bool RunContactStandIn::IsObstacle(const engine::GameObject& object, bool& neverDestroy) const {
    const auto* barrier = object.GetComponent<BarrierInformation>();
    neverDestroy = barrier && barrier->neverDestroy;
    return barrier != nullptr;
}

bool RunContactStandIn::IsCollapsingRoad(const engine::GameObject& piece, bool& trapStarted) const {
    const auto* road = piece.GetComponent<BonusRoadDown>();
    trapStarted = road && road->GetStatusTrap();
    return road != nullptr;
}

}  // namespace Korvane::Dashvale
