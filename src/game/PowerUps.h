#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/HeroHooks.h"
#include "game/TypeAniRun.h"
#include "game/TypeItems.h"

namespace engine {
class GameObject;
class Text;
class Transform;
}  // namespace engine

namespace Korvane::Dashvale {

class HeroController;

// The power-ups on the hero: starting each kind from a pick-up, a double tap or an item button,
// the clip family each of them brings, their mutual exclusion in flight, their ends (timer
// panel, landing, bonus road, continue) and the hoverboard's wall ride. It sits on the hero's
// body object next to HeroController and HeroContacts and is the hero's HeroHooks: the flight
// and hoverboard questions it answers itself, the balloon and bonus-road ones go to
// BalloonFlight / BonusRoadRun on the same object, the obstacle ones to HeroContacts.
class PowerUps : public engine::Component, public HeroHooks {
  public:
    PowerUps();
    PowerUps(const PowerUps&) = default;

    void RunFunctionItem(TypeItems codeItem, float pointXItems, bool useBuy);
    void UseSkis();
    void RemoveSkisItem(bool setAni);
    void RemovePowerItem();
    void RemoveMagnetItem(bool setAni);
    void RemoveXPointItem();
    void RemoveRocketItem(bool setAni);
    void RemoveJumperItem(bool setAni);
    void RemoveCableItem(bool setAni);
    void RemoveProgress(TypeItems codeItem);
    void ResetItemUse();
    void SetLaneFollowItem(float pointItems);
    void CreateEffectItemFly(float speedMore);
    void RemoveEffectItemFly();
    void UpdateXPoint();

    // The clip-family switches.
    void SetAniAddMagnet();
    void SetAniAddRocket();
    void SetAniAddJumper();
    void SetAniAddCable();
    void SetAniAddBalloon();
    void SetAniAddBonus();
    void SetAniRemoveSkis();
    void SetAniRemoveMagnet();
    void SetAniRemoveJumperRocketCable();
    void SetAniAfterFall();

    // A side contact with a `supportSkis` wall while the hoverboard is on.
    void StartWallRide(bool leftWall);
    // The hoverboard shield's particle.
    void PlayShield();

    // HeroHooks
    void UseSkis(HeroController&) override;
    bool FlightTimerShown(const HeroController&) const override;
    void BonusRoadTop(HeroController&) override;
    void FlightItemEnded(HeroController&) override;
    void RunFlyBalloon(HeroController&) override;
    void BelowBonusRoad(HeroController&) override;
    void PushedIntoObstacle(HeroController&) override;
    void ClipEnded(HeroController&, TypeAniRun clip) override;
    void SetAllowHoverbike(bool allow) override;
    bool IsCollapsingRoad(const engine::GameObject& piece, bool& trapStarted) const override;
    bool IsObstacle(const engine::GameObject& object, bool& neverDestroy) const override;

    void Update() override;
    // Timer panels kept ready: one per power-up that can run at once.
    static constexpr int kSparePanels = 6;

  private:
    void PrepareSpares();
    void PrepareCoinCounter();
    HeroController* Runner() const;
    engine::GameObject* Attach(engine::Transform* tran, const std::string& codeBody,
                               engine::GameObject* itemAdd, const std::string& nameItem, bool autoScale);
    void AdvanceGuideToMove();
    void RemoveGuide();
    void HideBoardForFlight();
    void ClosePanels(TypeItems codeItem);

    bool modelsOn_ = false;
    const engine::Text* coinCounterReady_ = nullptr;
};

}  // namespace Korvane::Dashvale
