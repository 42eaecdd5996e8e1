#pragma once
#include "game/TypeAniRun.h"
#include "meta/Modules.h"

namespace engine {
class GameObject;
}

namespace Korvane::Dashvale {

class HeroController;

// What the hero's movement asks of the code built around it: the power-ups, the obstacles and
// the collapsing bonus-road pieces. Every answer has a neutral default, so a hero without them
// runs, jumps, rolls and changes lanes as on a plain track. A component implementing it is put
// in HeroController::powerHooks.
class HeroHooks {
  public:
    // The double tap asks for a hoverboard (the hero has already counted the request).
    virtual void UseSkis(HeroController&) {}
    // True while a jetpack or hoverbike timer is still shown: the flight stays at its top.
    virtual bool FlightTimerShown(const HeroController&) const { return false; }
    // The top of the jump into the bonus road.
    virtual void BonusRoadTop(HeroController&) {}
    // A trampoline, jetpack or hoverbike flight turns into its fall.
    virtual void FlightItemEnded(HeroController&) {}
    // The balloon's share of the hero's frame.
    virtual void RunFlyBalloon(HeroController&) {}
    // The hero dropped below the bonus road.
    virtual void BelowBonusRoad(HeroController&) {}
    // A push-back carried the hero into one of the obstacles collected for it.
    virtual void PushedIntoObstacle(HeroController&) {}
    // A once clip ended outside play (balloon rise and landing, the crash into the camera).
    virtual void ClipEnded(HeroController&, TypeAniRun /*clip*/) {}
    virtual void SetAllowHoverbike(bool allow) { Modules::allowUseHoverbike = allow; }
    // Whether `piece` is a collapsing bonus-road piece and, if so, whether its trap has started.
    virtual bool IsCollapsingRoad(const engine::GameObject& /*piece*/, bool& /*trapStarted*/) const {
        return false;
    }
    // Whether `object` is an obstacle and, if so, whether it is marked never to be cleared.
    virtual bool IsObstacle(const engine::GameObject& /*object*/, bool& /*neverDestroy*/) const {
        return false;
    }

  protected:
    ~HeroHooks() = default;
};

}  // namespace Korvane::Dashvale
