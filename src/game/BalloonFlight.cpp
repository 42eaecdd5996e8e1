#include "game/BalloonFlight.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/CameraController.h"
#include "game/ChangeHeightFog.h"
#include "game/CrackGlass.h"
#include "game/HeroController.h"
#include "game/HighItemsController.h"
#include "game/ItemInformation.h"
#include "game/PowerUps.h"
#include "game/TerrainController.h"
#include "game/TerrainInformation.h"
#include "meta/Modules.h"

namespace Korvane::Dashvale {
namespace {

constexpr float kPitchDropPerSecond = 70.0f;
constexpr float kNoCap = -1.0f;
// The engine's physics has no continuous detection: from the top of the flight gravity alone
// would reach a speed that carries the hero through the street's thin ground within one step.
// The balloon drifts down no faster than this.
constexpr float kMaxDescentSpeed = 30.0f;

bool FlyScene() {
    return Modules::statusGame == StatusGame::flyScene;
}

TerrainController* Track() {
    return dynamic_cast<TerrainController*>(Modules::terrainController.get());
}

// During the climb RunFlyBalloon sets the position itself, so gravity must not pull against it.
void SetKinematicFlight(engine::Rigidbody* body) {
    if (!body) return;
    body->isKinematic = true;
    body->useGravity = false;
    body->interpolation = engine::RigidbodyInterpolation::Interpolate;
}

// The copy is only something to hold: it takes no contacts and draws no appearance of its own.
void Inert(engine::GameObject& copy) {
    for (auto* collider : copy.GetComponentsInChildren<engine::Collider>(true)) collider->SetEnabled(false);
    for (auto* item : copy.GetComponentsInChildren<ItemInformation>(true)) item->SetEnabled(false);
}

// Whether a kept copy looks as a copy of `pickup` would: the same parts under the same names
// (the pick-ups' own names tell only their place), shown alike below the first level (which the
// hold switches on anyway).
bool Alike(const engine::GameObject& copy, const engine::GameObject& pickup, int depth = 0) {
    if ((depth > 0 && copy.name != pickup.name) || copy.children().size() != pickup.children().size() ||
        copy.components().size() != pickup.components().size())
        return false;
    if (depth > 1 && copy.activeSelf() != pickup.activeSelf()) return false;
    for (size_t i = 0; i < copy.children().size(); ++i)
        if (!Alike(*copy.children()[i], *pickup.children()[i], depth + 1)) return false;
    return true;
}

engine::GameObject* MakeCopy(const engine::GameObject& pickup, engine::GameObject& hero) {
    engine::GameObject* copy = engine::GameObject::Instantiate(pickup, &hero);
    Inert(*copy);
    return copy;
}

}  // namespace

BalloonFlight::BalloonFlight() {
    // Invoke and CancelInvoke find a method by its registered name; Land uses this to delay
    // DestroyBalloon.
    RegisterMethod("FlyBalloon", &BalloonFlight::FlyBalloon);
    RegisterMethod("SetFallBalloon", &BalloonFlight::SetFallBalloon);
    RegisterMethod("DestroyBalloon", &BalloonFlight::DestroyBalloon);
}

void BalloonFlight::Start() {
    // A positive time already set on the runner is kept.
    if (HeroController* runner = Runner(); runner && runner->timeFlying <= 0.0f)
        runner->timeFlying = kTimeFlyingDefault;
}

// --- pick-up ---------------------------------------------------------------------------------------

void BalloonFlight::TakeBalloon(ItemInformation& item) {
    HeroController* runner = Runner();
    // A second balloon is ignored until the current flight has landed or been abandoned.
    if (!runner || FlyScene()) return;
    engine::GameObject* pickup = item.gameObject();
    const glm::vec3 at = pickup->transform()->position();
    // The hero keeps its depth: it never leaves z = 0, whatever the trigger's depth.
    runner->transform()->SetPosition({at.x, at.y, runner->transform()->position().z});
    HoldBalloonCopy(*runner, item);
    StartRise(*runner, at.x);
}

void BalloonFlight::HoldBalloonCopy(HeroController& runner, ItemInformation& item) {
    DestroyBalloon();
    engine::GameObject* copy = spare_.get();
    spare_ = nullptr;
    if (copy && !Alike(*copy, *item.gameObject())) {
        engine::Object::Destroy(copy);
        copy = nullptr;
    }
    if (copy)
        copy->name = item.gameObject()->name;  // as a copy made now would be named
    else
        copy = MakeCopy(*item.gameObject(), *runner.gameObject());
    copy->transform()->SetLocalPosition(glm::vec3(0.0f));
    copy->transform()->SetLocalEulerAngles(glm::vec3(0.0f));
    copy->SetActive(true);
    for (const auto& child : copy->children()) child->SetActive(true);
    runner.myHotAirBalloon = copy;
}

void BalloonFlight::StartRise(HeroController& runner, float pointX) {
    SnapToLane(runner, pointX);
    // Stays false while the balloonUp clip plays: RunFlyBalloon does not move the hero until
    // ClipEnded calls FlyBalloon, which sets it.
    runner.mesFlyBalloon = runner.isFlying = false;
    runner.runTimeFlying = 0.0f;
    if (auto* power = GetComponent<PowerUps>()) power->RemoveEffectItemFly();
    runner.ResetDown(false, false);
    // The start flags are cleared and the done flags set together, so no move or jump is left half
    // way.
    runner.mesStartMove = runner.mesStartJump = runner.mesStartBack = false;
    runner.doneMoveLeftRight = runner.doneJumpHero = runner.doneBackHero = true;
    runner.addMoreMove = 0;
    Modules::distanceEnemy = 2;
    // From here RunFlyBalloon treats the flags and the held balloon as a live flight instead of
    // abandoning it.
    Modules::statusGame = StatusGame::flyScene;
    SetAniAddBalloon(runner);
    // The camera offset is undone by SetFallBalloon, or by AbandonFlight if the flight is cut
    // short.
    if (CameraController* camera = Camera()) camera->UpdateDeltaPoint(kCameraRise);
    if (HighItemsController* aerial = HighItemsController::Instance()) aerial->ResetAllItems();
}

void BalloonFlight::SnapToLane(HeroController& runner, float pointX) {
    if (auto* power = GetComponent<PowerUps>()) {
        power->SetLaneFollowItem(pointX);
        return;
    }
    // Rounds to the nearest of three lanes. With lanes 2 apart, a balloon at 1.7 gives 0.85 and so
    // lane 1, at x = 2; one at 5 gives 3 after rounding and is clamped to lane 1.
    const int lane = std::clamp(static_cast<int>(std::lround(pointX / runner.moveLeftRight)), -1, 1);
    runner.numberLaneOld = runner.numberLaneNew = lane;
    glm::vec3 position = runner.transform()->position();
    position.x = static_cast<float>(lane) * runner.moveLeftRight;
    runner.transform()->SetPosition(position);
    runner.oldPointBefore = position;
}

// The balloon needs both hands: every flight ends, the hoverboard goes under the arm. Without
// the power-ups on the hero only their flags need clearing.
void BalloonFlight::SetAniAddBalloon(HeroController& runner) {
    if (auto* power = GetComponent<PowerUps>()) return power->SetAniAddBalloon();
    Modules::useCable = Modules::useRocket = Modules::useJumper = false;
    if (Modules::useSkis)
        runner.typeAniRun = Modules::useMagnet ? TypeAniRun::runSkisMagnet : TypeAniRun::runSkis;
    else
        runner.typeAniRun = Modules::useMagnet ? TypeAniRun::runMagnet : TypeAniRun::runNormal;
    // The end of this clip, reported to ClipEnded, is what starts the climb.
    runner.CallAniNew(runner.aniMoveUp, TypeAniRun::balloonUp, false, 1.0f, 0.0f, kNoCap);
}

// --- flight ----------------------------------------------------------------------------------------

void BalloonFlight::ClipEnded(TypeAniRun clip) {
    HeroController* runner = Runner();
    if (!runner) return;
    // The status check makes a clip that ends after the flight was abandoned start nothing.
    if (FlyScene() && clip == TypeAniRun::balloonUp) {
        runner->CallAniNew(runner->aniDriver, TypeAniRun::balloonDriver, true, 1.0f, 0.0f, kNoCap);
        FlyBalloon();
    } else if (FlyScene() && clip == TypeAniRun::balloonDown) {
        // The status stays flyScene until the landing clip is over, not just until the ground is
        // touched.
        Modules::statusGame = StatusGame::play;
    } else if (Modules::statusGame == StatusGame::over && clip == TypeAniRun::dieBackScene &&
               runner->statusHero == StatusHero::fallB) {
        CrackGlass::ShowPanelCrack(*runner);
    }
}

void BalloonFlight::FlyBalloon() {
    HeroController* runner = Runner();
    if (!runner) return;
    runner->checkFalling = false;
    if (CameraController* camera = Camera()) camera->ResetTimeFollow();
    // Worked out once at take-off; the climb reads the stored speed.
    runner->speedFlying = runner->numSpeedAct * runner->speedBalloonFly;
    SetKinematicFlight(runner->GetComponent<engine::Rigidbody>());
    runner->mesFlyBalloon = true;
    SetHeightFog(true);
    runner->runTimeFlying = 0.0f;
}

void BalloonFlight::RunFlyBalloon() {
    HeroController* runner = Runner();
    if (!runner) return;
    if (!FlyScene()) {
        // Outside flyScene any leftover flag or held balloon means the flight was cut short. A
        // balloon left on the street by Land is no longer the hero's child, so it does not count
        // and stays until its timer ends.
        if (runner->mesFlyBalloon || runner->isFlying || Held(*runner)) AbandonFlight(*runner);
        return;
    }
    if (!runner->mesFlyBalloon) {
        // The descent: see kMaxDescentSpeed.
        auto* body = runner->GetComponent<engine::Rigidbody>();
        // Only the downward speed is limited: a fall at -45 becomes -30, while x and z are kept.
        if (runner->checkFalling && body && !body->isKinematic && body->velocity().y < -kMaxDescentSpeed) {
            glm::vec3 velocity = body->velocity();
            velocity.y = -kMaxDescentSpeed;
            body->SetVelocity(velocity);
        }
        return;
    }
    const float dt = engine::Time::deltaTime;
    glm::vec3 position = runner->transform()->position();
    if (position.y < runner->balloonHeight) {
        // The clamp ends the climb exactly at balloonHeight: from 29.5 towards 30, a step of 1
        // gives 30, not 30.5, and the next call goes on to the hover.
        position.y = std::min(position.y + runner->speedFlying * dt, runner->balloonHeight);
        runner->transform()->SetPosition(position);
        LowerCameraPitch(kPitchDropPerSecond * dt);
        return;
    }
    // isFlying doubles as a latch, so the scene is rebuilt once per flight and not on every hover
    // frame.
    if (!runner->isFlying) {
        // High above the street, out of sight: the new scene is built under the hero.
        if (TerrainController* track = Track()) track->SetNewScene(-1);
        runner->isFlying = true;
    }
    // Only time at full height counts; the climb takes nothing from timeFlying.
    runner->runTimeFlying += dt;
    if (runner->runTimeFlying >= runner->timeFlying) SetFallBalloon();
}

void BalloonFlight::SetFallBalloon() {
    HeroController* runner = Runner();
    if (!runner) return;
    runner->RemoveSpeedSlow();
    // With mesFlyBalloon off and the status still flyScene, RunFlyBalloon switches to its descent
    // branch, and checkFalling lets Land accept the ground.
    runner->isFlying = runner->mesFlyBalloon = false;
    runner->checkFalling = true;
    runner->SetRigibodyNormal();
    if (CameraController* camera = Camera()) camera->ResetDeltaPoint();
}

// --- landing -----------------------------------------------------------------------------------------

bool BalloonFlight::Land(engine::GameObject& ground) {
    HeroController* runner = Runner();
    if (!runner || !FlyScene() || !runner->checkFalling || runner->mesAniRunNow != TypeAniRun::balloonDriver)
        return false;
    runner->HandleOnTerrain();
    runner->CallAniNew(runner->aniMoveDown, TypeAniRun::balloonDown, false, 1.0f, 0.0f, kNoCap);
    if (engine::GameObject* balloon = runner->myHotAirBalloon.get()) {
        // Left standing on the street, it goes past with the track: on the ground's segment, which
        // has room for what the run places on it (HighItemsController::PrepareSegment).
        engine::GameObject* street = &ground;
        for (engine::GameObject* up = &ground; up; up = up->parent())
            if (up->GetComponent<TerrainInformation>()) street = up;
        balloon->SetParent(street, true);
        Invoke("DestroyBalloon", kBalloonStays);
    }
    if (CameraController* camera = Camera())
        if (auto* fog = camera->GetComponent<ChangeHeightFog>()) fog->ResetValue();
    SetHeightFog(false);
    return true;
}

bool BalloonFlight::Held(const HeroController& runner) {
    const engine::GameObject* balloon = runner.myHotAirBalloon.get();
    // Land moves the balloon under the ground object, so from then on this is false although
    // myHotAirBalloon is still set.
    return balloon && balloon->parent() == runner.gameObject();
}

// A crash on the way down (or a run reset) ends the flight without its landing: the hero lets
// go of the balloon and the sky's fog goes back to the street's.
void BalloonFlight::AbandonFlight(HeroController& runner) {
    // Clearing the flags and destroying the balloon also clears what RunFlyBalloon tests, so the
    // next frame does not abandon again.
    runner.mesFlyBalloon = runner.isFlying = false;
    DestroyBalloon();
    if (CameraController* camera = Camera()) {
        camera->ResetDeltaPoint();
        // The fog is enabled only from FlyBalloon on; a flight cut short during the balloonUp clip
        // has nothing to reset.
        if (auto* fog = camera->GetComponent<ChangeHeightFog>(); fog && fog->enabled()) fog->ResetValue();
    }
    SetHeightFog(false);
}

// The balloon goes from the street (or the hero's hand) and waits, switched off, on the hero for
// the next flight.
void BalloonFlight::DestroyBalloon() {
    HeroController* runner = Runner();
    if (!runner) return;
    if (engine::GameObject* balloon = runner->myHotAirBalloon.get()) {
        if (engine::GameObject* older = spare_.get(); older && older != balloon)
            engine::Object::Destroy(older);
        balloon->SetActive(false);
        balloon->SetParent(runner->gameObject(), false);
        spare_ = balloon;
    }
    runner->myHotAirBalloon = nullptr;
    CancelInvoke("DestroyBalloon");
}

void BalloonFlight::PrepareSpare() {
    HeroController* runner = Runner();
    engine::GameObject* pools = Modules::poolTerrains.get();
    if (spareSought_ || spare_ || !runner || !pools) return;
    spareSought_ = true;
    for (ItemInformation* item : pools->GetComponentsInChildren<ItemInformation>(true))
        if (item->typeItem == TypeItems::balloon) {
            engine::GameObject* copy = MakeCopy(*item->gameObject(), *runner->gameObject());
            copy->SetActive(false);
            spare_ = copy;
            return;
        }
}

// --- links ---------------------------------------------------------------------------------------------

HeroController* BalloonFlight::Runner() const {
    return GetComponent<HeroController>();
}

CameraController* BalloonFlight::Camera() const {
    HeroController* runner = Runner();
    return runner ? dynamic_cast<CameraController*>(runner->cameraController.get()) : nullptr;
}

void BalloonFlight::SetHeightFog(bool enabled) const {
    CameraController* camera = Camera();
    if (auto* fog = camera ? camera->GetComponent<ChangeHeightFog>() : nullptr) fog->SetEnabled(enabled);
}

void BalloonFlight::LowerCameraPitch(float degrees) const {
    CameraController* camera = Camera();
    if (!camera) return;
    engine::Transform* t = camera->transform();
    glm::vec3 angles = t->eulerAngles();
    // Angles above 180 become negative, so a camera tilted slightly up reads as -10 and not 350.
    // The pitch then falls towards 0 and stops there: at 70 degrees per second, a 0.02 s step
    // takes 30 to 28.6, while -10 goes straight to 0.
    if (angles.x > 180.0f) angles.x -= 360.0f;
    angles.x = std::max(angles.x - degrees, 0.0f);
    t->SetEulerAngles(angles);
}

}  // namespace Korvane::Dashvale
