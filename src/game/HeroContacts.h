#pragma once
#include <glm/glm.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/HeroHooks.h"
#include "game/TypeCollider.h"
#include "game/TypeFalling.h"
#include "game/TypeItems.h"

namespace engine {
class Collider;
class GameObject;
struct Collision;
}  // namespace engine

namespace Korvane::Dashvale {

class BarrierInformation;
class ContactHooks;
class HeroController;
class ItemInformation;
class PowerUps;

// The hero's side of every contact the physics reports: it classes each new contact (landed
// on top, bumped from a side, hit head-on, slowed down), applies the consequence (landing,
// push-back with the chaser closer, crash), notices the hero leaving what it stood on, and
// takes every pick-up, handing the power-up kinds to PowerUps and the balloon, the bonus
// road's box and the crash on it to BalloonFlight and BonusRoadRun on the same object. It sits
// on the hero's body object next to HeroController; PowerUps, the hero's HeroHooks, asks it
// about obstacles and collapsing road pieces.
class HeroContacts : public engine::Component, public HeroHooks {
  public:
    HeroContacts();
    HeroContacts(const HeroContacts&) = default;

    engine::Ref<engine::Component> hero;          // the HeroController
    engine::Ref<engine::Component> outcomeHooks;  // a ContactHooks; the real ones when missing
    engine::AudioClipPtr audioCoin;               // played with the rising coin pitch
    engine::AudioClipPtr audioItem;

    // Keeps where the feet were before the last two physics steps.
    void FixedUpdate() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnCollisionExit(const engine::Collision& collision) override;
    void OnTriggerEnter(engine::Collider& other) override;

    // The class a contact gets from where it touched; pure, so the rules can be read apart
    // from the physics. `localPoint` is the contact in the hero collider's frame.
    static TypeCollider Classify(const HeroController& runner, const BarrierInformation* barrier,
                                 const engine::Collider& other, bool hasPoint, glm::vec3 point,
                                 glm::vec3 localPoint);

    void ColliderObjectSlowSpeed();
    void ColliderWithBarrier(TypeFalling typeDie);
    void RebornSkis();
    void RunFunctionItem(TypeItems codeItem, float pointXItems, bool useBuy);
    void SetBackObjectFollow();

    // HeroHooks
    void PushedIntoObstacle(HeroController&) override;
    bool IsObstacle(const engine::GameObject& object, bool& neverDestroy) const override;
    bool IsCollapsingRoad(const engine::GameObject& piece, bool& trapStarted) const override;

  private:
    HeroController* Runner() const;
    void ShowBoxSaveMe();
    void SetNearFarPoint(bool farPoint);
    ContactHooks* Outcome() const;
    PowerUps* Power() const;
    void Consequence(HeroController& runner, TypeCollider type, BarrierInformation* barrier,
                     engine::GameObject& other);
    void SideBump(HeroController& runner, TypeCollider type, BarrierInformation* barrier);
    void Landing(HeroController& runner, engine::GameObject& ground);
    void TakeItem(HeroController& runner, ItemInformation& item);
    void PlayTakenEffect(TypeItems kind, glm::vec3 point);
    void FollowGate(HeroController& runner, ItemInformation& item);
    // The real consequences, unless outcomeHooks stands in for them.
    void EndHoverboard();
    void SetDownBonusRoad(int reason);
    void HideChallengePanel();

    float feetBefore_[2] = {0.0f, 0.0f};
};

}  // namespace Korvane::Dashvale
