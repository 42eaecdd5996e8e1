#include "game/HeroContacts.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Text.h"
#include "game/BalloonFlight.h"
#include "game/BarrierInformation.h"
#include "game/BonusRoadDown.h"
#include "game/BonusRoadRun.h"
#include "game/CameraController.h"
#include "game/ContactHooks.h"
#include "game/EnemyController.h"
#include "game/HeroCamera.h"
#include "game/HeroController.h"
#include "game/HighItemsController.h"
#include "game/ItemInformation.h"
#include "game/MessageSaveMe.h"
#include "game/ModulesItems.h"
#include "game/MoveToMagnet.h"
#include "game/PowerUps.h"
#include "meta/Modules.h"

namespace Korvane::Dashvale {

namespace {

// Closer than this to the hero's lane, an obstacle stands in the hero's way.
constexpr float kOwnLane = 1.5f;
// A touch this far below an obstacle's top met its side, not its top.
constexpr float kBelowTop = 1.5f;
// Heights in the space of the hero's collision shape below which a touch counts as under the feet;
// the second applies while isDown is set.
constexpr float kBottomLimit = -0.4f;
constexpr float kBottomLimitRolling = -0.1f;
// A touch whose local x is no further than this from the middle belongs to neither side.
constexpr float kSideDeadZone = 0.05f;
constexpr float kPushAfterLeaving = 7.0f;
constexpr float kNearGround = 5.5f;
constexpr float kNoCap = -1.0f;
// A surface may lie this much above the earlier feet height and still count as landed on.
constexpr float kLandingSlack = 0.05f;
// Below both bottom limits of the classification.
constexpr float kBelowFeet = -1.0f;
// A gate's camera sweep: how tightly the camera follows the gate's point, and for how long.
constexpr float kGateFollow = 0.5f;
constexpr float kGateSeconds = 2.0f;

struct CrashRow {
    StatusHero status;
    TypeAniRun clip;
    // Seconds from the crash to the save-me box.
    float delay;
};

CrashRow RowOf(TypeFalling typeDie) {
    switch (typeDie) {
        case TypeFalling::front:
            return {StatusHero::fallA, TypeAniRun::dieFront, 1.0f};
        case TypeFalling::back:
            return {StatusHero::fallA, TypeAniRun::dieBack, 1.0f};
        case TypeFalling::backScene:
            return {StatusHero::fallB, TypeAniRun::dieBackScene, 2.0f};
        default:
            return {StatusHero::fallC, TypeAniRun::dieCatch, 3.0f};
    }
}

const std::string& ClipName(const HeroController& runner, TypeAniRun clip) {
    switch (clip) {
        case TypeAniRun::dieFront:
            return runner.aniDieFront;
        case TypeAniRun::dieBack:
            return runner.aniDieBack;
        case TypeAniRun::dieBackScene:
            return runner.aniDieBackScene;
        default:
            return runner.aniDieCatch;
    }
}

bool InPlay() {
    return Modules::statusGame == StatusGame::play;
}
bool ItemFlight() {
    return Modules::useJumper || Modules::useRocket || Modules::useCable;
}
bool GuideActive() {
    return Modules::gameGuide == "YES";
}

bool InOwnLane(const HeroController& runner, const engine::GameObject& other) {
    // Measured from oldPointBefore, not from the hero's present x: with 0 there, an object at 1.4
    // is in the lane and one at 1.5 is not.
    return std::abs(other.transform()->position().x - runner.oldPointBefore.x) < kOwnLane;
}

// The wall rule: a wall counts as a side bump whichever way it was met.
TypeCollider WallRule(const BarrierInformation& barrier, TypeCollider type) {
    if (barrier.isWallLeft) return TypeCollider::left;
    if (barrier.isWallRight) return TypeCollider::right;
    return type;
}

TypeCollider ByPoint(const HeroController& runner, const BarrierInformation* barrier,
                     const engine::Collider& other, glm::vec3 point, glm::vec3 local) {
    const engine::GameObject& object = *other.gameObject();
    const bool neverFall = barrier && barrier->typeBarrier == TypeBarrier::neverFall;
    const float limit = runner.isDown ? kBottomLimitRolling : kBottomLimit;
    if (local.y < limit) {
        // The collider's top rather than the object's scale: obstacles here are sized by their
        // colliders, with the object's origin on the ground.
        const bool lowerPart = point.y < other.bounds().max().y - kBelowTop;
        return barrier && !neverFall && lowerPart ? TypeCollider::front : TypeCollider::bottom;
    }
    if (std::abs(local.x) > kSideDeadZone) {
        if (InOwnLane(runner, object)) return TypeCollider::front;
        return local.x < 0.0f ? TypeCollider::left : TypeCollider::right;
    }
    const float heroZ = runner.transform()->position().z;
    if (object.transform()->position().z < heroZ) return TypeCollider::bottom;
    if (neverFall && InOwnLane(runner, object)) return TypeCollider::bottom;
    return TypeCollider::front;
}

// The touch that tells how the hero met the other side. A face-to-face touch reports points
// over the whole shared face, down to the hero's feet, whose order the physics does not fix;
// the highest one is the same as any other on a surface the hero stands on, and for a side or
// head-on touch it lies on the body, not at the foot line every contact with a tall obstacle
// reaches.
glm::vec3 HighestPoint(const engine::Collision& collision) {
    // Needs at least one contact; OnCollisionEnter checks that before calling.
    glm::vec3 best = collision.contacts.back().point;
    for (const engine::ContactPoint& contact : collision.contacts)
        if (contact.point.y > best.y) best = contact.point;
    return best;
}

// These markers outlast a clearing. Removing an endTunner, for example, could leave the hoverbike
// disallowed after its startTunner was passed.
bool KeptByShield(TypeItems type) {
    return type == TypeItems::nextGate || type == TypeItems::startTunner || type == TypeItems::endTunner;
}

// Takes away the whole parent, not just the part that was touched. Barriers marked neverDestroy or
// without a parent stay as they are.
void ClearObstacle(const BarrierInformation& barrier) {
    engine::GameObject* parent = barrier.parentBarrier.get();
    if (barrier.neverDestroy || !parent) return;
    for (const auto& component : parent->components())
        if (component->HasMethod("ResetBarrier")) component->CallMethod("ResetBarrier");
    // Comes after the resets, so that the parent's components are back in their starting state
    // before it is switched off.
    parent->SetActive(false);
}

// The scan of ClearAround, given room when the hero's contacts are made: the reborn after a
// crash in the run allocates nothing.
std::vector<engine::Collider*>& AroundBuffer() {
    static std::vector<engine::Collider*> found;
    return found;
}

void ClearAround(glm::vec3 centre) {
    std::vector<engine::Collider*>& found = AroundBuffer();
    const int count = engine::Physics::OverlapSphereNonAlloc(
        centre, Modules::rangeReborn * Modules::speedGame, found, engine::Physics::AllLayers,
        engine::QueryTriggerInteraction::Collide);
    for (int i = 0; i < count; ++i) {
        engine::GameObject* object = found[static_cast<size_t>(i)]->gameObject();
        if (!object || !object->activeInHierarchy()) continue;  // went with an earlier parent
        if (auto* barrier = object->GetComponent<BarrierInformation>()) {
            ClearObstacle(*barrier);
        } else if (auto* item = object->GetComponent<ItemInformation>();
                   item && !KeptByShield(item->typeItem)) {
            item->ResetItem();
            object->SetActive(false);
        }
    }
}

}  // namespace

HeroContacts::HeroContacts() {
    AroundBuffer().reserve(256);
    RegisterMethod("ShowBoxSaveMe", &HeroContacts::ShowBoxSaveMe);
    RegisterMethod("SetBackObjectFollow", &HeroContacts::SetBackObjectFollow);
}

TypeCollider HeroContacts::Classify(const HeroController& runner, const BarrierInformation* barrier,
                                    const engine::Collider& other, bool hasPoint, glm::vec3 point,
                                    glm::vec3 localPoint) {
    // Without a contact point nothing tells the side, and the touch counts as head-on.
    TypeCollider type = hasPoint ? ByPoint(runner, barrier, other, point, localPoint) : TypeCollider::front;
    if (!barrier) return type;
    // The barrier's type goes before the measured side: slowSpeed gives slower wherever it is
    // touched, and alwaysFall gives front unless a wall flag turns it into a side.
    if (barrier->typeBarrier == TypeBarrier::slowSpeed) return TypeCollider::slower;
    if (barrier->typeBarrier == TypeBarrier::alwaysFall) return WallRule(*barrier, TypeCollider::front);
    // A side found from the point stands as measured; the wall flags replace only front and
    // bottom.
    if (type == TypeCollider::front || type == TypeCollider::bottom) return WallRule(*barrier, type);
    return type;
}

// --- contacts ------------------------------------------------------------------------------------

void HeroContacts::FixedUpdate() {
    // The older height moves on first, or the new one would overwrite it and both slots would hold
    // the same step.
    feetBefore_[1] = feetBefore_[0];
    feetBefore_[0] = transform()->position().y;
}

void HeroContacts::OnCollisionEnter(const engine::Collision& collision) {
    HeroController* runner = Runner();
    engine::Collider* other = collision.collider;
    if (!runner || !other) return;
    engine::GameObject* object = other->gameObject();
    const bool flyScene = Modules::statusGame == StatusGame::flyScene;
    if (!InPlay() && !flyScene) {
        runner->checkEnterExitCol = object->GetInstanceID();
        return;
    }
    runner->doneJumpHero = true;
    if (!flyScene && runner->handleJumpSkisWall == 0) runner->mesAniRunNow = TypeAniRun::none;
    auto* barrier = object->GetComponent<BarrierInformation>();
    const bool hasPoint = !collision.contacts.empty();
    const glm::vec3 point = hasPoint ? HighestPoint(collision) : glm::vec3(0.0f);
    engine::GameObject* shape = runner->myCollider.get();
    glm::vec3 local = shape ? shape->transform()->InverseTransformPoint(point) : point;
    // A fall from a flight's height sinks the body up to a unit into the ground before the
    // contact is reported (a step late), which lifts the touch out of the feet zone: what lay
    // below the falling hero's feet within the last two steps was landed on.
    const float feetBefore = std::max(feetBefore_[0], feetBefore_[1]);
    // A roll in the air, and a drop short enough not to count as a fall, come down as fast and
    // sink as deep: what lay below the feet was landed on for them too.
    if (hasPoint && other->bounds().max().y <= feetBefore + kLandingSlack)
        local.y = std::min(local.y, kBelowFeet);
    TypeCollider type = Classify(*runner, barrier, *other, hasPoint, point, local);
    runner->typeCollider = static_cast<int>(type);
    if (type == TypeCollider::bottom) runner->checkEnterExitCol = object->GetInstanceID();
    if (ItemFlight()) return;
    Consequence(*runner, type, barrier, *object);
}

void HeroContacts::Consequence(HeroController& runner, TypeCollider type, BarrierInformation* barrier,
                               engine::GameObject& other) {
    switch (type) {
        case TypeCollider::left:
        case TypeCollider::right:
            return SideBump(runner, type, barrier);
        case TypeCollider::front:
            if (Modules::useSkis) return RebornSkis();
            if (!barrier) return;
            Modules::PlayAudioClipFree(Modules::audioColliderDie, false);
            return ColliderWithBarrier(barrier->typeFalling);
        case TypeCollider::slower:
            return ColliderObjectSlowSpeed();
        case TypeCollider::bottom:
            return Landing(runner, other);
        default:
            return;
    }
}

void HeroContacts::SideBump(HeroController& runner, TypeCollider type, BarrierInformation* barrier) {
    // A bump during a running push-back is the second in a row: it costs the board or, without
    // one, ends the run.
    if (!runner.doneBackHero) {
        if (Modules::useSkis) return RebornSkis();
        return ColliderWithBarrier(TypeFalling::backScene);
    }
    // A wall ride is already under way, and its contact with the wall is no new bump.
    if (runner.handleJumpSkisWall != 0) return;
    if (barrier && barrier->supportSkis && Modules::useSkis) {
        // A wall that supports the board is ridden instead of bumped; the flag tells whether it
        // was met on the left.
        if (ContactHooks* hooks = Outcome()) return hooks->StartWallRide(runner, type == TypeCollider::left);
        if (auto* power = Power()) power->StartWallRide(type == TypeCollider::left);
        return;
    }
    ColliderObjectSlowSpeed();
    // The bump may have ended the run, which starts its own push-back.
    if (!runner.doneBackHero) return;
    runner.GetCollWhenBack();
    runner.BackHero(1.0f);
    runner.doneMoveLeftRight = true;
    runner.stopMoveLeftRight = true;
}

void HeroContacts::Landing(HeroController& runner, engine::GameObject& ground) {
    // Touching new ground while running is no landing, so only a falling hero goes on.
    if (!runner.checkFalling) return;
    if (Modules::statusGame == StatusGame::flyScene) {
        // In the fly scene the balloon finishes the landing, and the normal ground handling is
        // left out.
        if (auto* balloon = GetComponent<BalloonFlight>()) balloon->Land(ground);
        return;
    }
    runner.HandleOnTerrain();
}

void HeroContacts::OnCollisionExit(const engine::Collision& collision) {
    HeroController* runner = Runner();
    if (!runner || !collision.collider || !InPlay()) return;
    if (collision.collider->gameObject()->GetInstanceID() != runner->checkEnterExitCol) return;
    // A jump runs until it reaches its top, even when a touch of the ground it is leaving has
    // marked it done (a fast run presses the body into the ground and it touches again as it
    // lifts): pushing it down then would pin the rising hero to the street.
    if (!runner->doneMoveLeftRight || !runner->doneJumpHero || !runner->doneBackHero || runner->mesStartJump)
        return;
    runner->SetRigibodyNormal();
    runner->AddForceHero(kPushAfterLeaving);
    if (runner->isDown || runner->CheckNearGround(kNearGround)) return;
    // Reuses the hero's own fall start, without a second push.
    if (runner->SetFallingAfterAction(false, true))
        if (auto* camera = dynamic_cast<HeroCamera*>(runner->cameraController.get()))
            camera->ResetTimeFollow();
}

// --- side bump and crash -----------------------------------------------------------------------------

void HeroContacts::ColliderObjectSlowSpeed() {
    HeroController* runner = Runner();
    if (!runner || !InPlay() || GuideActive()) return;
    // From 2 the bump leads to 1: the run slows and the chaser stays close for timeFarEnemy. A
    // second bump from 1 leads to 0, which is the catch, unless the board is in use; then the
    // board is lost and the distance returns to 2.
    Modules::distanceEnemy -= 1;
    if (Modules::distanceEnemy <= 0) {
        if (Modules::useSkis) {
            EndHoverboard();
            runner->statusHero = StatusHero::run;
            Modules::distanceEnemy = 2;
        } else {
            ColliderWithBarrier(TypeFalling::policeCatch);
        }
    } else if (!ItemFlight()) {
        Modules::speedAddMoreUse = Modules::speedSlowCollider;
        // A retreat still pending from the run's start would cut the close time short.
        runner->CancelInvoke("UpdateFarEnemy");
        runner->Invoke("UpdateFarEnemy", static_cast<float>(Modules::timeFarEnemy));
    }
    Modules::PlayAudioClipFree(Modules::audioCollider, false);
}

void HeroContacts::ColliderWithBarrier(TypeFalling typeDie) {
    HeroController* runner = Runner();
    if (!runner || Modules::statusGame == StatusGame::stop) return;
    if (Modules::useBonus) return SetDownBonusRoad(1);
    runner->mesStartJump = false;
    runner->doneJumpHero = true;
    SetBackObjectFollow();
    if (runner->doneBackHero) {
        runner->BackHero(1.0f);
        runner->doneMoveLeftRight = true;
        runner->stopMoveLeftRight = true;
    }
    runner->CancelInvoke();
    CancelInvoke();
    const CrashRow row = RowOf(typeDie);
    runner->statusHero = row.status;
    runner->CallAniNew(ClipName(*runner, row.clip), row.clip, false, 1.0f, 0.0f, kNoCap);
    if (row.clip == TypeAniRun::dieBackScene)
        if (auto* camera = dynamic_cast<HeroCamera*>(runner->cameraController.get()))
            camera->SetTimeFollow(0.01f);
    if (row.clip == TypeAniRun::dieCatch) {
        Modules::distanceEnemy = 0;
        SetNearFarPoint(false);
    }
    HideChallengePanel();
    Modules::statusGame = StatusGame::over;
    Invoke("ShowBoxSaveMe", row.delay);
}

void HeroContacts::PushedIntoObstacle(HeroController&) {
    if (Modules::useSkis) return RebornSkis();
    ColliderWithBarrier(TypeFalling::backScene);
}

void HeroContacts::RebornSkis() {
    HeroController* runner = Runner();
    if (!runner) return;
    // The board takes the hit in place of the hero. Obstacles and items around the hero are
    // cleared, the board ends, and the chaser falls back to distance 2 while the run goes on.
    if (PowerUps* power = Power()) power->PlayShield();
    Modules::PlayAudioClipFree(Modules::audioParColSkis, false);
    // The radius grows with the game speed, so a faster run gets more cleared road ahead.
    ClearAround(runner->transform()->position());
    EndHoverboard();
    Modules::distanceEnemy = 2;
    runner->statusHero = StatusHero::run;
}

void HeroContacts::SetBackObjectFollow() {
    HeroController* runner = Runner();
    if (!runner) return;
    if (auto* camera = dynamic_cast<HeroCamera*>(runner->cameraController.get())) camera->ResetTimeFollow();
    if (auto* follow = dynamic_cast<CameraController*>(runner->cameraController.get()))
        if (engine::GameObject* self = Modules::mainCharacter.get()) follow->SetObjectFollow(self);
    // FollowGate took the gate out of its segment, so it no longer goes away with the segment and
    // has to be destroyed here.
    if (engine::GameObject* gate = runner->itemCamera.get()) engine::Object::Destroy(gate);
    runner->itemCamera = nullptr;
}

// --- pick-ups --------------------------------------------------------------------------------------

void HeroContacts::OnTriggerEnter(engine::Collider& other) {
    HeroController* runner = Runner();
    if (!runner || !InPlay()) return;
    if (auto* item = other.gameObject()->GetComponent<ItemInformation>()) TakeItem(*runner, *item);
}

void HeroContacts::TakeItem(HeroController& runner, ItemInformation& item) {
    engine::GameObject* object = item.gameObject();
    const TypeItems kind = item.typeItem;
    const glm::vec3 point = object->transform()->position();
    switch (kind) {
        case TypeItems::coin: {
            if (MoveToMagnet::Flying(*object)) return;  // the magnet takes it
            const auto& children = object->children();
            if (!children.empty() && !children.front()->activeSelf()) return;
            break;
        }
        case TypeItems::trampoline:
        case TypeItems::roadBonus:
            runner.transform()->SetPosition(point);
            break;
        case TypeItems::balloon:
            if (auto* balloon = GetComponent<BalloonFlight>()) balloon->TakeBalloon(item);
            break;
        case TypeItems::challenge:
            runner.valueChallenge = item.valueText;
            runner.indexChallenge = item.indexText;
            break;
        case TypeItems::nextGate:
            return FollowGate(runner, item);
        case TypeItems::startTunner:
            return ModulesItems::SetAllowHoverbike(false);
        case TypeItems::endTunner:
            return ModulesItems::SetAllowHoverbike(true);
        default:
            break;
    }
    PlayTakenEffect(kind, point);
    item.ResetItem();
    // The trampoline and the road's entry stay where they are, as part of the scenery.
    if (kind != TypeItems::trampoline && kind != TypeItems::roadBonus) object->SetActive(false);
    RunFunctionItem(kind, point.x, false);
}

void HeroContacts::PlayTakenEffect(TypeItems kind, glm::vec3 point) {
    // Without the effects controller only the sound is played.
    HighItemsController* effects = HighItemsController::Instance();
    if (kind == TypeItems::coin) {
        if (effects) return effects->PlayEffectEatCoins(point);
        return Modules::PlayAudioClipFree(audioCoin, true);
    }
    if (effects) return effects->PlayEffectEatItems(point);
    Modules::PlayAudioClipFree(audioItem, false);
}

// The camera looks along the gate for a moment; the gate leaves its segment so that the
// recycled segment does not take the camera's target away.
void HeroContacts::FollowGate(HeroController& runner, ItemInformation& item) {
    engine::GameObject* point = item.pointFllow.get();
    if (!point) return;
    engine::GameObject* gate = item.gameObject();
    // A gate still held from before is destroyed, as only one can be remembered; the comparison
    // protects the same gate when it is touched again.
    if (engine::GameObject* previous = runner.itemCamera.get(); previous && previous != gate)
        engine::Object::Destroy(previous);
    gate->SetParent(nullptr, true);
    runner.itemCamera = gate;
    if (auto* camera = dynamic_cast<CameraController*>(runner.cameraController.get())) {
        camera->SetObjectFollow(point);
        camera->SetTimeFollow(kGateFollow);
    }
    Invoke("SetBackObjectFollow", kGateSeconds);
}

void HeroContacts::RunFunctionItem(TypeItems codeItem, float pointXItems, bool useBuy) {
    switch (codeItem) {
        case TypeItems::coin:
            Modules::coinPlayer += 1;
            if (engine::Text* text = Modules::textCoinPlay.get())
                text->text = std::to_string(Modules::coinPlayer);
            return;
        case TypeItems::key:
            Modules::totalKey += 1;
            return;
        case TypeItems::mysteryBox:
            Modules::totalMysteryBox += 1;
            return;
        case TypeItems::hoverboard:
            Modules::totalSkis = std::min(Modules::totalSkis + 1, Modules::maxHoverboard);
            return;
        case TypeItems::headStart:
            Modules::totalHeadStart = std::min(Modules::totalHeadStart + 1, Modules::maxHeadstart);
            return;
        case TypeItems::scoreBooster:
            if (useBuy) break;
            Modules::totalScoreBooster = std::min(Modules::totalScoreBooster + 1, Modules::maxScorebooster);
            return;
        case TypeItems::missions:
            return Modules::AddProgressMissions();
        case TypeItems::challenge: {
            HeroController* runner = Runner();
            return Modules::AddProgressChallenge(runner ? runner->valueChallenge : std::string(),
                                                 runner ? runner->indexChallenge : -1);
        }
        case TypeItems::boxBonus:
            if (!Modules::useBonus) return;
            if (auto* road = GetComponent<BonusRoadRun>()) road->TakeBoxBonus();
            return;
        case TypeItems::nextGate:
        case TypeItems::startTunner:
        case TypeItems::endTunner:
            return;
        default:
            break;
    }
    if (PowerUps* power = Power()) power->RunFunctionItem(codeItem, pointXItems, useBuy);
}

// --- links -----------------------------------------------------------------------------------------

HeroController* HeroContacts::Runner() const {
    // The linked hero goes first; if the link is empty or of another type, the hero on the same
    // object is used.
    if (auto* runner = dynamic_cast<HeroController*>(hero.get())) return runner;
    return GetComponent<HeroController>();
}

ContactHooks* HeroContacts::Outcome() const {
    return dynamic_cast<ContactHooks*>(outcomeHooks.get());
}

PowerUps* HeroContacts::Power() const {
    return GetComponent<PowerUps>();
}

void HeroContacts::EndHoverboard() {
    // The hooks replace the default rather than add to it; the methods below follow the same
    // pattern.
    if (ContactHooks* hooks = Outcome()) return hooks->EndHoverboard();
    if (PowerUps* power = Power()) power->RemoveProgress(TypeItems::hoverboard);
}

void HeroContacts::SetDownBonusRoad(int reason) {
    if (ContactHooks* hooks = Outcome()) return hooks->SetDownBonusRoad(reason);
    if (auto* road = GetComponent<BonusRoadRun>()) road->SetDownBonusRoad(reason);
}

void HeroContacts::HideChallengePanel() {
    if (ContactHooks* hooks = Outcome()) return hooks->HideChallengePanel();
    if (engine::GameObject* panel = Modules::panelChallenge.get()) panel->SetActive(false);
}

// Reached through the delayed call from ColliderWithBarrier, by its registered name.
void HeroContacts::ShowBoxSaveMe() {
    if (ContactHooks* hooks = Outcome()) return hooks->ShowBoxSaveMe();
    MessageSaveMe::ShowBoxSaveMe();
}

void HeroContacts::SetNearFarPoint(bool farPoint) {
    if (ContactHooks* hooks = Outcome()) return hooks->SetNearFarPoint(farPoint);
    // Here farPoint becomes newPointX: true puts the chaser back on pointX, false keeps its x.
    // Near or far follows from Modules::distanceEnemy alone.
    if (EnemyController* enemy = EnemyController::Instance.get()) enemy->SetNearFarPoint(farPoint);
}

bool HeroContacts::IsObstacle(const engine::GameObject& object, bool& neverDestroy) const {
    const auto* barrier = object.GetComponent<BarrierInformation>();
    // Written in both outcomes, so a caller gets false for an object that is no obstacle.
    neverDestroy = barrier && barrier->neverDestroy;
    return barrier != nullptr;
}

bool HeroContacts::IsCollapsingRoad(const engine::GameObject& piece, bool& trapStarted) const {
    const auto* road = piece.GetComponent<BonusRoadDown>();
    // Likewise false for a piece that is no collapsing road.
    trapStarted = road && road->GetStatusTrap();
    return road != nullptr;
}

}  // namespace Korvane::Dashvale
