#include "game/HeroController.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/anim/AnimationPlayer.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Text.h"
#include "game/BarrierInformation.h"
#include "game/HeroCamera.h"
#include "game/HeroHooks.h"
#include "game/HeroTuning.h"
#include "meta/AllLanguages.h"
#include "meta/Modules.h"

namespace Korvane::Dashvale {
namespace {

using engine::Time;
using engine::Transform;

constexpr float kSideClipSpeed = 0.75f;
constexpr float kJumpClipSpeedOnFoot = 2.0f;
constexpr float kJumpClipSpeedOnBoard = 1.75f;
constexpr float kNearGround = 5.5f;
// Room a super-sneaker jump needs above its own height before a ceiling makes it a normal one.
constexpr float kPowerJumpHeadroom = 3.6f;
constexpr float kRiseGrowth = 0.01f;
constexpr float kRiseSlowest = 1.5f;
constexpr float kPitchDropPerSecond = 70.0f;
constexpr float kWallPushBack = 0.5f;
constexpr float kRollPushBack = 1.0f;
constexpr float kPushBackSearch = 15.0f;
constexpr float kCeilingInterval = 0.5f;
constexpr float kProbeLength = 1000.0f;
constexpr int kResumeProbes = 6;
constexpr float kResumeProbeStep = 0.1f;
constexpr float kWorldFloor = -50.0f;
constexpr float kWorldSide = 10.0f;
constexpr float kBonusRoadFloor = -5.0f;
// Without a probe point, the probes start this high above the hero's feet, inside its body.
constexpr float kProbeFallbackHeight = 1.0f;
constexpr float kNoCap = -1.0f;
// A ramp's surface is looked for from this high above the feet: in a frame the track brings it
// up to about 0.4 higher under the hero at the top speed, twice that in a slow frame.
constexpr float kRampReach = 1.5f;
// The feet are put this far into the ramp, so that the physics keeps reporting the touch
// instead of a gap that opens and closes every step.
constexpr float kRampSink = 0.005f;
// Steeper than this rise per unit of run (about 35°), a slope is a wall, as in the track's
// route proof; flatter than the last one, it is a roof and needs no carrying.
constexpr float kSteepestRampNormalY = 0.819f;
constexpr float kFlatNormalY = 0.999f;
// Frames after leaving a ramp in which the roof it leads onto is still stepped onto.
constexpr int kRampHandOverFrames = 3;
// A fall faster than this per physics step is looked ahead along: the street's slab is 0.5
// thick and the physics has no continuous collision.
constexpr float kSafeFallStep = 0.25f;
// The look-ahead starts this far above the feet, so that ground the feet just touch is found.
constexpr float kFallProbeLift = 0.05f;
// The probe stays this far inside the body's front face.
constexpr float kFrontInset = 0.05f;
constexpr float kForever = std::numeric_limits<float>::infinity();

const glm::vec3 kDown{0.0f, -1.0f, 0.0f};
const glm::vec3 kUp{0.0f, 1.0f, 0.0f};

bool GuideActive() {
    return Modules::gameGuide == "YES";
}
bool InPlay() {
    return Modules::statusGame == StatusGame::play;
}
bool InFlightStates() {
    return Modules::statusGame == StatusGame::flyScene || Modules::statusGame == StatusGame::bonusEffect;
}

// Every layer but the hero's own, so that a probe never stops at the hero's body.
int ProbeMask() {
    static const int mask = [] {
        int hero = engine::LayerMask::NameToLayer("QRX-Hero");
        return hero >= 0 ? ~(1 << hero) : engine::Physics::AllLayers;
    }();
    return mask;
}

bool Probe(const glm::vec3& origin, const glm::vec3& direction, engine::RaycastHit& hit) {
    return engine::Physics::Raycast(origin, direction, kProbeLength, ProbeMask(), hit,
                                    engine::QueryTriggerInteraction::Ignore);
}

glm::vec3 MoveTowards(const glm::vec3& from, const glm::vec3& to, float maxStep) {
    glm::vec3 delta = to - from;
    float distance = glm::length(delta);
    if (distance <= maxStep || distance == 0.0f) return to;
    return from + delta / distance * maxStep;
}

int Code(TypeAniRun value) {
    return static_cast<int>(value);
}
bool Between(TypeAniRun value, TypeAniRun first, TypeAniRun last) {
    return Code(value) >= Code(first) && Code(value) <= Code(last);
}

}  // namespace

HeroController::HeroController() {
    HeroTuning::Shared().ApplyTo(*this);
    RegisterMethod("UpdateFarEnemy", &HeroController::UpdateFarEnemy);
    RegisterMethod("CheckCeintBlock", &HeroController::CheckCeintBlock);
    RegisterMethod("RemoveSpeedSlow", &HeroController::RemoveSpeedSlow);
    RegisterMethod("SetStopGame", &HeroController::SetStopGame);
    RegisterMethod("ReStart", &HeroController::ReStart);
    RegisterMethod("UseSkis", &HeroController::UseSkis);
}

void HeroController::Start() {
    if (!aniHero) aniHero = gameObject()->GetComponentInChildren<engine::AnimationPlayer>(true);
    // The movement moves the hero sideways itself and never lets it tip over: physics only
    // brings it up and down.
    if (engine::Rigidbody* body = Body())
        body->constraints = engine::RigidbodyConstraints::FreezeRotation |
                            engine::RigidbodyConstraints::FreezePositionX |
                            engine::RigidbodyConstraints::FreezePositionZ;
    if (engine::GameObject* collider = myCollider.get(); collider && !colliderOriginTaken_) {
        Transform* t = collider->transform();
        originScaleY = t->localScale().y;
        originScaleX = t->localScale().x;
        originPointY = t->localPosition().y;
        colliderOriginTaken_ = true;
    }
}

// --- commands ------------------------------------------------------------------------------------

void HeroController::MoveLeft(bool checkMoreMove) {
    MoveSide(-1, checkMoreMove);
}
void HeroController::MoveRight(bool checkMoreMove) {
    MoveSide(1, checkMoreMove);
}

void HeroController::MoveSide(int direction, bool checkMoreMove) {
    if (!InPlay()) return;
    if (!doneBackHero || !doneMoveLeftRight) {
        if (checkMoreMove) addMoreMove = direction < 0 ? 1 : 2;
        return;
    }
    if (!SideMoveAllowed(direction)) return;
    AdvanceGuide(direction < 0 ? 0 : 1);
    Modules::PlayAudioClipFree(Modules::audioSwipeMove, false);
    if (MoveHero(direction)) PlaySideClip(direction);
}

// Towards the middle a move always goes; out of an outer lane only on foot or a hoverboard,
// and never further than the scenery beside the track.
bool HeroController::SideMoveAllowed(int direction) const {
    int outwards = numberLaneOld * direction;
    if (outwards <= 0) return true;
    if (outwards >= 2) return false;
    return !GuideActive() && !Modules::useBonus && !Modules::useJumper && !Modules::useRocket &&
           !Modules::useCable;
}

bool HeroController::MoveHero(int direction) {
    if (handleJumpSkisWall != 0) {
        numberLaneNew = numberLaneOld;
        if ((handleJumpSkisWall == 1 && direction < 0) || (handleJumpSkisWall == 2 && direction > 0))
            return false;
    }
    ResetDown(false, false);
    speedMove = numSpeedAct * speedMoveLeftRight;
    ResetCameraFollow();
    oldPointBefore = glm::vec3(LanePoint(numberLaneOld), Position().y, 0.0f);
    mesStartMove = true;
    doneMoveLeftRight = false;
    stopMoveLeftRight = false;
    numberLaneNew = numberLaneOld + direction;
    sightCheckMove = numberLaneNew > numberLaneOld ? 1 : -1;
    addMoreMove = 0;
    return true;
}

void HeroController::PlaySideClip(int direction) {
    bool inJump = !doneJumpHero && !Flying();
    if (inJump || checkFalling) return;
    bool left = direction < 0;
    using T = TypeAniRun;
    switch (typeAniRun) {
        case T::runNormal:
            return CallAniNew(left ? aniLeftNormal : aniRightNormal,
                              left ? T::moveNormalLeft : T::moveNormalRight, false, kSideClipSpeed, 0.0f,
                              kNoCap);
        case T::runMagnet:
            return CallAniNew(left ? aniLeftMagnet : aniRightMagnet,
                              left ? T::moveMagnetLeft : T::moveMagnetRight, false, kSideClipSpeed, 0.0f,
                              kNoCap);
        case T::runSkis:
            return CallAniNew(left ? aniLeftSkis : aniRightSkis, left ? T::moveSkisLeft : T::moveSkisRight,
                              false, kSideClipSpeed, 0.0f, kNoCap);
        case T::runSkisMagnet:
            return CallAniNew(left ? aniLeftSkisMagnet : aniRightSkisMagnet,
                              left ? T::moveSkisMagnetLeft : T::moveSkisMagnetRight, false, kSideClipSpeed,
                              0.0f, kNoCap);
        case T::runRocket:
            return CallAniNew(left ? aniLeftRocket : aniRightRocket,
                              left ? T::moveRocketLeft : T::moveRocketRight, false, kSideClipSpeed, 0.0f,
                              kNoCap);
        case T::runRocketMagnet:
            return CallAniNew(left ? aniLeftRocketMagnet : aniRightRocketMagnet,
                              left ? T::moveRocketMagnetLeft : T::moveRocketMagnetRight, false,
                              kSideClipSpeed, 0.0f, kNoCap);
        case T::runCable:
            mesAniRunNow = left ? T::moveCableLeft : T::moveCableRight;
            return PlayClip(left ? aniLeftCable : aniRightCable, numSpeedAni * kSideClipSpeed, false, 0.0f);
        case T::runCableMagnet:
            mesAniRunNow = left ? T::moveCableMagnetLeft : T::moveCableMagnetRight;
            return PlayClip(left ? aniLeftCableMagnet : aniRightCableMagnet, numSpeedAni * kSideClipSpeed,
                            false, 0.0f);
        default:
            return;
    }
}

void HeroController::MoveUp(bool checkMoreMove) {
    if (!InPlay()) return;
    if (!doneBackHero || !doneJumpHero || !CheckAniAllowJump()) {
        if (checkMoreMove) addMoreMove = 3;
        return;
    }
    AdvanceGuide(2);
    Modules::PlayAudioClipFree(Modules::audioSwipeUp, false);
    JumpHero();
    PlayJumpClip();
}

void HeroController::PlayJumpClip() {
    using T = TypeAniRun;
    bool power = Modules::usePower;
    const ClipList* clips = nullptr;
    T type = T::none;
    bool board = false;
    switch (typeAniRun) {
        case T::runNormal:
            clips = power ? &aniJumpPower : &aniJumpNormal;
            type = power ? T::jumpPower : T::jumpNormal;
            break;
        case T::runMagnet:
            clips = power ? &aniJumpMagnetPower : &aniJumpMagnet;
            type = power ? T::jumpMagnetPower : T::jumpMagnet;
            break;
        case T::runSkis:
            clips = power ? &aniJumpSkisPower : &aniJumpSkis;
            type = power ? T::jumpSkisPower : T::jumpSkis;
            board = true;
            break;
        case T::runSkisMagnet:
            clips = power ? &aniJumpSkisMagnetPower : &aniJumpSkisMagnet;
            type = power ? T::jumpSkisMagnetPower : T::jumpSkisMagnet;
            board = true;
            break;
        default:
            return;
    }
    mesAniRunNow = type;
    PlayClip(*clips, numSpeedAni * (board ? kJumpClipSpeedOnBoard : kJumpClipSpeedOnFoot), false, 0.0f);
}

void HeroController::MoveDown(bool checkMoreMove) {
    if (!InPlay()) return;
    if (!doneBackHero || isDown || !CheckAniAllowDown()) {
        if (checkMoreMove) addMoreMove = 4;
        return;
    }
    AdvanceGuide(3);
    Modules::PlayAudioClipFree(Modules::audioSwipeDown, false);
    SetRigibodyNormal();
    AddForceHero(pushRoll);
    PlayDownClip();
    HalveCollider(true);
    mesStartJump = false;
    isDown = true;
    doneJumpHero = true;
    addMoreMove = 0;
    if (handleJumpSkisWall != 0) {
        GetCollWhenBack();
        if (doneBackHero) BackHero(kRollPushBack);
        doneMoveLeftRight = true;
        stopMoveLeftRight = true;
    }
}

void HeroController::PlayDownClip() {
    using T = TypeAniRun;
    const ClipList* clips = nullptr;
    switch (typeAniRun) {
        case T::runNormal:
            clips = &aniDownNormal;
            mesAniRunNow = T::downNormal;
            break;
        case T::runMagnet:
            clips = &aniDownMagnet;
            mesAniRunNow = T::downMagnet;
            break;
        case T::runSkis:
            clips = &aniDownSkis;
            mesAniRunNow = T::downSkis;
            break;
        case T::runSkisMagnet:
            clips = &aniDownSkisMagnet;
            mesAniRunNow = T::downSkisMagnet;
            break;
        default:
            // Other families show no roll, but the roll still ends when a roll clip would.
            mesAniRunNow = T::downNormal;
            return PlayClip(std::string(), numSpeedAni, false, rollSeconds);
    }
    PlayClip(*clips, numSpeedAni, false, rollSeconds);
}

void HeroController::UseSkis() {
    ++countUseSkis;
    if (HeroHooks* hooks = Hooks()) hooks->UseSkis(*this);
}

// --- lane change -----------------------------------------------------------------------------------

void HeroController::RunMoveHero() {
    if (InFlightStates()) mesStartMove = false;
    if (stopMoveLeftRight || !mesStartMove) return;
    glm::vec3 position = Position();
    glm::vec3 target(LanePoint(numberLaneNew), position.y, 0.0f);
    position = MoveTowards(position, target, speedMove * Time::deltaTime);
    SetPosition(position);
    if ((target.x - position.x) * static_cast<float>(sightCheckMove) <= 0.0f) SetDoneMoveLeftRight();
}

void HeroController::SetDoneMoveLeftRight() {
    handleJumpSkisWall = 0;
    RemoveSpeedSlow();
    mesStartMove = false;
    doneMoveLeftRight = true;
    glm::vec3 position(LanePoint(numberLaneNew), Position().y, 0.0f);
    SetPosition(position);
    numberLaneOld = numberLaneNew;
    oldPointBefore = position;
    SetFallingAfterAction(true, true);
    AutoControlLast();
}

void HeroController::AutoControlLast() {
    if (!InPlay()) return;
    int queued = addMoreMove;
    addMoreMove = 0;  // a command refused again queues itself again
    switch (queued) {
        case 1:
            if (numberLaneOld > -1) MoveLeft(true);
            break;
        case 2:
            if (numberLaneOld < 1) MoveRight(true);
            break;
        case 3:
            MoveUp(true);
            break;
        case 4:
            MoveDown(true);
            break;
        default:
            break;
    }
}

// --- jump --------------------------------------------------------------------------------------------

void HeroController::JumpHero() {
    RemoveForceHero(true);
    ResetDown(false, false);
    checkFalling = false;
    float height = Position().y;
    if (doneMoveLeftRight && doneJumpHero && doneBackHero)
        oldPointBefore = glm::vec3(LanePoint(numberLaneOld), height, 0.0f);
    engine::Rigidbody* body = Body();
    if (body) body->isKinematic = false;
    speedJump = numSpeedAct * speedJumpNormal;
    timeLerpJump = 1.0f;
    countTimeFallNormal = 0.0f;
    maxHeightJump = height + jumpNormalHeight;
    ApplyJumpCase();
    doneJumpHero = false;
    if (body) {
        body->useGravity = false;
        body->interpolation = engine::RigidbodyInterpolation::None;
    }
    mesStartJump = true;
    addMoreMove = 0;
    timeBeginJump = 1.0f;
    SetCameraFollow(Flying() ? timeLerpJump * height : timeLerpJump);
}

// The first matching case overrides the normal jump.
void HeroController::ApplyJumpCase() {
    engine::Rigidbody* body = Body();
    auto flight = [&](float speed, float height, float lerp, const engine::AudioClipPtr& sound) {
        speedJump = numSpeedAct * speed;
        if (body) body->isKinematic = true;
        timeLerpJump = lerp;
        maxHeightJump = height;
        Modules::PlayAudioClipFree(sound, false);
    };
    if (Modules::statusGame == StatusGame::bonusEffect && !overBonusRoad) {
        flight(speedJumpBonus, jumpBonusHeight, 0.02f, nullptr);
        Modules::startBonusRoad = false;
        if (engine::GameObject* panel = Modules::panelBGEffectBonus.get()) {
            panel->SetActive(true);
            if (auto* animator = panel->GetComponent<engine::Animator>()) animator->SetTrigger("TriOpen");
        }
    } else if (Modules::useJumper) {
        flight(speedJumpJumper, jumpJumperHeight, 0.03f, Modules::audioTrapoline);
        countTimeFallJumper = 0.0f;
    } else if (Modules::useRocket) {
        flight(speedJumpRocket, jumpRocketHeight, 0.02f, Modules::audioRocket);
    } else if (Modules::useCable) {
        flight(speedJumpCable, jumpCableHeight, 0.02f, Modules::audioCable);
    } else if (Modules::usePower) {
        float height = Position().y;
        if (!PowerJumpBlocked(height)) {
            speedJump = numSpeedAct * speedJumpPower;
            maxHeightJump = height + jumpPowerHeight;
        }
        countTimeFallPower = 0.0f;
    }
}

bool HeroController::PowerJumpBlocked(float height) {
    engine::RaycastHit hit;
    if (!Probe(ProbeOrigin(), kUp, hit)) return false;
    return hit.point.y <= height + jumpPowerHeight + kPowerJumpHeadroom;
}

void HeroController::RunJumpHero() {
    if (Modules::statusGame == StatusGame::flyScene) mesStartJump = false;
    if (!mesStartJump) return;
    timeBeginJump = std::min(timeBeginJump + kRiseGrowth, kRiseSlowest);
    glm::vec3 position = Position();
    glm::vec3 top(position.x, maxHeightJump, 0.0f);
    position = MoveTowards(position, top, speedJump / timeBeginJump * Time::deltaTime);
    SetPosition(position);
    if (position.y == maxHeightJump) {
        SetFallJumpHero();
    } else if (Flying() && position.y < maxHeightJump) {
        SetCameraFollow(timeLerpJump * position.y);
        LowerCameraPitch(kPitchDropPerSecond * Time::deltaTime);
    }
}

void HeroController::SetFallJumpHero() {
    if (handleJumpSkisWall != 0) {
        handleJumpSkisWall = 0;
        GetCollWhenBack();
        if (doneBackHero) BackHero(kWallPushBack);
        return;
    }
    RemoveSpeedSlow();
    HeroHooks* hooks = Hooks();
    if (hooks && hooks->FlightTimerShown(*this)) return;
    if (Modules::statusGame == StatusGame::bonusEffect && !overBonusRoad) {
        if (hooks) hooks->BonusRoadTop(*this);
        return;
    }
    if (HoldAtTop()) return;
    mesStartJump = false;
    checkFalling = true;
    SetRigibodyNormal();
    oldPointBefore = glm::vec3(LanePoint(numberLaneOld), Position().y, 0.0f);
    AddForceHero(pushAfterAction);
    if (Flying() && hooks) hooks->FlightItemEnded(*this);
    ResetCameraFollow();
}

// The holds run side by side, each from the first frame at the top, so a jump stays up as long
// as the longest of them: 2 s on a trampoline, 0.3 s with super sneakers, 0.2 s otherwise.
bool HeroController::HoldAtTop() {
    float dt = Time::deltaTime;
    bool hold = false;
    if (Modules::useJumper) {
        countTimeFallJumper += dt;
        hold |= countTimeFallJumper < timeFallJumper;
    }
    if (Modules::usePower) {
        countTimeFallPower += dt;
        hold |= countTimeFallPower < timeFallPower;
    }
    countTimeFallNormal += dt;
    hold |= countTimeFallNormal < timeFallNormal;
    return hold;
}

// --- roll, gravity and the ground -----------------------------------------------------------------

void HeroController::HalveCollider(bool halve) {
    engine::GameObject* collider = myCollider.get();
    if (!collider) return;
    Transform* t = collider->transform();
    float factor = halve ? 0.5f : 1.0f;
    glm::vec3 scale = t->localScale();
    scale.y = originScaleY * factor;
    t->SetLocalScale(scale);
    glm::vec3 point = t->localPosition();
    point.y = originPointY * factor;
    t->SetLocalPosition(point);
}

bool HeroController::ResetDown(bool addFore, bool checkDown) {
    if (!isDown) return false;
    handleJumpSkisWall = 0;
    RemoveSpeedSlow();
    isDown = false;
    HalveCollider(false);
    return SetFallingAfterAction(addFore, checkDown);
}

bool HeroController::SetFallingAfterAction(bool addFore, bool checkDown) {
    // A rising jump runs even when a touch of the ground it leaves has marked it done.
    if (InFlightStates() || Flying() || !doneJumpHero || mesStartJump) return false;
    SetRigibodyNormal();
    if (addFore) AddForceHero(pushAfterAction);
    if (!checkDown || CheckNearGround(kNearGround)) return false;
    checkFalling = true;
    PlayFallClip();
    statusHero = StatusHero::fall;
    return true;
}

void HeroController::PlayFallClip() {
    using T = TypeAniRun;
    switch (typeAniRun) {
        case T::runNormal:
            return CallAniNew(aniFallNormal, T::fallNormal, false, 1.0f, 0.0f, kNoCap);
        case T::runMagnet:
            return CallAniNew(aniFallMagnet, T::fallMagnet, false, 1.0f, 0.0f, kNoCap);
        case T::runSkis:
            return CallAniNew(aniFallSkis, T::fallSkis, false, 1.0f, 0.0f, kNoCap);
        case T::runSkisMagnet:
            return CallAniNew(aniFallSkisMagnet, T::fallSkisMagnet, false, 1.0f, 0.0f, kNoCap);
        default:
            return;
    }
}

bool HeroController::CheckNearGround(float heightCheck) {
    glm::vec3 origin = ProbeOrigin();
    engine::RaycastHit hit;
    if (!Probe(origin, kDown, hit)) return true;
    bool trapStarted = false;
    if (HeroHooks* hooks = Hooks();
        hooks && hit.gameObject && hooks->IsCollapsingRoad(*hit.gameObject, trapStarted))
        return !trapStarted;
    return std::fabs(origin.y - hit.point.y) <= heightCheck;
}

// The ground under the middle lane that the next run may start on: track ground and obstacles
// that are never cleared count; other obstacles are looked through.
float HeroController::GetGroundNear() {
    static const int terrain = engine::LayerMask::NameToLayer("QRX-Terrain");
    glm::vec3 origin(0.0f, ProbeOrigin().y, 0.0f);
    HeroHooks* hooks = Hooks();
    for (int probe = 0; probe < kResumeProbes; ++probe) {
        engine::RaycastHit hit;
        if (!Probe(origin, kDown, hit)) return 0.0f;
        bool neverDestroy = false;
        bool obstacle = hooks && hit.gameObject && hooks->IsObstacle(*hit.gameObject, neverDestroy);
        bool onTerrain = hit.gameObject && hit.gameObject->layer == terrain;
        if ((onTerrain && !obstacle) || (obstacle && neverDestroy)) return hit.point.y;
        origin.y = hit.point.y - kResumeProbeStep;
    }
    return 0.0f;
}

void HeroController::AddForceHero(float value) {
    engine::Rigidbody* body = Body();
    if (!body) return;
    body->SetVelocity(glm::vec3(0.0f));
    body->SetAngularVelocity(glm::vec3(0.0f));
    body->AddForce(glm::vec3(0.0f, -value * Modules::speedGame * numSpeedAct, 0.0f),
                   engine::ForceMode::VelocityChange);
    body->WakeUp();
}

void HeroController::RemoveForceHero(bool sleep) {
    engine::Rigidbody* body = Body();
    if (!body) return;
    body->SetVelocity(glm::vec3(0.0f));
    body->SetAngularVelocity(glm::vec3(0.0f));
    if (sleep) body->Sleep();
}

void HeroController::SetRigibodyNormal() {
    engine::Rigidbody* body = Body();
    if (!body) return;
    body->isKinematic = false;
    body->useGravity = true;
    body->interpolation = engine::RigidbodyInterpolation::Interpolate;
}

// --- landing, return to running, restart --------------------------------------------------------------

void HeroController::HandleOnTerrain() {
    oldPointBefore = glm::vec3(LanePoint(numberLaneOld), Position().y, 0.0f);
    mesStartJump = false;
    doneJumpHero = true;
    checkFalling = false;
    ResetCameraFollow();
    statusHero = StatusHero::run;
    if (!isDown) SetReturnRunBasic(false);
    AutoControlLast();
}

void HeroController::ReturnRunBasic() {
    if (InPlay()) {
        if (!CheckAniRunBasic() && !ClipPlaying()) SetReturnRunBasic(true);
        return;
    }
    bool reported = Modules::statusGame == StatusGame::flyScene || Modules::statusGame == StatusGame::over;
    if (!reported || clipEndReported_ || ClipPlaying()) return;
    clipEndReported_ = true;
    if (HeroHooks* hooks = Hooks()) hooks->ClipEnded(*this, mesAniRunNow);
}

void HeroController::SetReturnRunBasic(bool autoReturn) {
    if (ResetDown(true, true)) return;
    if (overBonusRoad) return;
    if (autoReturn && !CheckAniAllowReturnRun()) return;
    if (mesAniRunNow == TypeAniRun::callSkis) {
        bool magnet = typeAniRun == TypeAniRun::runSkisMagnet;
        CallAniNew(magnet ? aniRunSkisMagnet : aniRunSkis,
                   magnet ? TypeAniRun::runSkisMagnet : TypeAniRun::runSkis, true, 1.0f,
                   Modules::moreSpeedAni, Modules::maxSpeedAni);
        RemoveSpeedSlow();
        statusHero = StatusHero::run;
        return;
    }
    PlayRunClip();
    statusHero = StatusHero::run;
    AutoControlLast();
}

void HeroController::PlayRunClip() {
    using T = TypeAniRun;
    const std::string* clip = nullptr;
    switch (typeAniRun) {
        case T::runNormal:
            clip = &aniRunNormal;
            break;
        case T::runMagnet:
            clip = &aniRunMagnet;
            break;
        case T::runSkis:
            clip = &aniRunSkis;
            break;
        case T::runSkisMagnet:
            clip = &aniRunSkisMagnet;
            break;
        case T::runRocket:
            clip = &aniRunRocket;
            break;
        case T::runRocketMagnet:
            clip = &aniRunRocketMagnet;
            break;
        case T::runCable:
            clip = &aniRunCable;
            break;
        case T::runCableMagnet:
            clip = &aniRunCableMagnet;
            break;
        case T::runJumper:
            clip = &aniRunJumper;
            break;
        default:
            return;
    }
    bool board = typeAniRun == T::runSkis || typeAniRun == T::runSkisMagnet;
    // Shown again it is no longer hidden: a board removed later is kept for the next one and
    // must not come back through this reference.
    if (board && skisHide) {
        skisHide->SetActive(true);
        skisHide = nullptr;
    }
    CallAniNew(*clip, typeAniRun, true, 1.0f, Modules::moreSpeedAni, Modules::maxSpeedAni);
}

void HeroController::ReStart() {
    if (onlyShowMenu > 0) return;
    ResetCameraFollow();
    mesStartMove = mesStartJump = mesStartBack = false;
    doneMoveLeftRight = doneJumpHero = doneBackHero = true;
    ResetDown(false, false);
    handleJumpSkisWall = 0;
    addMoreMove = 0;
    numberLaneOld = numberLaneNew = 0;
    glm::vec3 position(0.0f, Position().y, 0.0f);
    SetPosition(position);
    oldPointBefore = position;
    overBonusRoad = false;
    checkFalling = false;
    // A continue may follow a crash that left the body without gravity.
    SetRigibodyNormal();
    AddForceHero(pushAfterAction);
    statusHero = StatusHero::run;
    typeAniRun = TypeAniRun::runNormal;
    CallAniNew(aniRunNormal, TypeAniRun::runNormal, true, 1.0f, Modules::moreSpeedAni, Modules::maxSpeedAni);
    CancelInvoke();
    Invoke("UpdateFarEnemy", static_cast<float>(Modules::timeFarEnemy));
    InvokeRepeating("CheckCeintBlock", kCeilingInterval, kCeilingInterval);
}

void HeroController::SetupShowMenu(int indexValue) {
    onlyShowMenu = indexValue;
    if (indexValue < 1) return;
    if (engine::Rigidbody* body = Body()) engine::Object::Destroy(body);
    if (engine::GameObject* collider = myCollider.get())
        if (auto* shape = collider->GetComponent<engine::Collider>()) engine::Object::Destroy(shape);
}

void HeroController::SetStopGame() {
    SetRigibodyNormal();
    mesAniRunNow = TypeAniRun::idleMenu;
    CallAniMenu(aniIdleMenu, 1.0f, true);
    statusHero = StatusHero::fallB;
    Modules::statusGame = StatusGame::stop;
    CancelInvoke();
}

// --- push-back -------------------------------------------------------------------------------------------

void HeroController::BackHero(float timeMore) {
    RemoveForceHero(true);
    sightCheckBack = Position().x > oldPointBefore.x ? -1 : 1;
    numberLaneNew = numberLaneOld;
    speedBack = numSpeedAct * speedMoveBack * timeMore;
    doneBackHero = false;
    if (engine::Rigidbody* body = Body()) {
        body->isKinematic = false;
        body->useGravity = false;
        body->interpolation = engine::RigidbodyInterpolation::Interpolate;
    }
    mesStartBack = true;
    mesStartMove = false;
}

void HeroController::RunBackHero() {
    if (Modules::statusGame == StatusGame::flyScene) mesStartBack = false;
    if (!mesStartBack) return;
    glm::vec3 position = Position();
    for (const auto& collider : listCollCheck) {
        engine::Collider* c = collider.get();
        if (!c || !c->bounds().Contains(position)) continue;
        mesStartBack = false;
        if (HeroHooks* hooks = Hooks()) hooks->PushedIntoObstacle(*this);
        // When the hoverboard's shield took the crash the run goes on: a push-back left half
        // done would keep the world standing (the bump's slow-down), the hero weightless and
        // every command refused, for good.
        if (InPlay()) SetDoneBackHero();
        return;
    }
    glm::vec3 target(oldPointBefore.x, position.y, 0.0f);
    position = MoveTowards(position, target, speedBack * Time::deltaTime);
    SetPosition(position);
    if ((oldPointBefore.x - position.x) * static_cast<float>(sightCheckBack) <= 0.0f) SetDoneBackHero();
}

void HeroController::SetDoneBackHero() {
    RemoveSpeedSlow();
    mesStartBack = false;
    doneBackHero = true;
    handleJumpSkisWall = 0;
    if (InFlightStates() || Flying()) return;
    glm::vec3 position = Position();
    position.x = oldPointBefore.x;
    SetPosition(position);
    SetRigibodyNormal();
    if (InPlay() && typeAniRun == TypeAniRun::runNormal) {
        bool left = engine::Random::Range(0, 2) == 0;
        CallAniNew(left ? aniSideLeft : aniSideRight,
                   left ? TypeAniRun::seeSideLeft : TypeAniRun::seeSideRight, false, 1.0f, 0.0f, kNoCap);
    }
    RemoveForceHero(false);
    AddForceHero(pushAfterAction);
}

void HeroController::GetCollWhenBack() {
    static const int barrier = engine::LayerMask::GetMask("QRX-Barrier");
    listCollCheck.clear();
    engine::Physics::OverlapSphereNonAlloc(Position(), kPushBackSearch, overlap_, barrier,
                                           engine::QueryTriggerInteraction::Ignore);
    for (engine::Collider* c : overlap_) listCollCheck.emplace_back(c);
}

// --- timers
// --------------------------------------------------------------------------------------------------

void HeroController::CheckCeintBlock() {
    if (!InPlay() || GuideActive() || Modules::useBonus) return;
    engine::RaycastHit hit;
    if (!Probe(ProbeOrigin(), kUp, hit)) {
        SetAllowHoverbike(true);
        return;
    }
    if (hit.gameObject && hit.gameObject->layer != 0) SetAllowHoverbike(false);
}

void HeroController::UpdateFarEnemy() {
    Modules::distanceEnemy = std::min(Modules::distanceEnemy + 1, 2);
}

void HeroController::RemoveSpeedSlow() {
    if (Modules::speedAddMoreUse < 1.0f) Modules::speedAddMoreUse = 1.0f;
}

// --- ramps
// ---------------------------------------------------------------------------------------------------

// The track moves a ramp towards the hero by code, so its surface rises under the feet by up
// to 0.4 a frame (0.8 between two physics steps) at the top speed: far more than the physics
// pushes a body out of a board 0.3 thick. Left to the physics, the hero sinks into the ramp,
// falls through part way up and runs into the train behind it. So once the track has moved,
// every frame, the feet are put on the surface of a ramp under the body's front edge (where a
// box on a rising slope touches it), frame by frame as the track's route proof climbs it; the
// physics step that follows finds the hero standing on it. The roof at the ramp's top is flat
// and takes over as ground; in the first frames after the ramp its top is stepped onto too,
// since the last lift on the ramp can leave the feet a frame's rise below it.
void HeroController::LateUpdate() {
    if (onlyShowMenu > 0 || !InPlay() || Flying() || !Body()) {
        rampHandOver_ = 0;
        return;
    }
    float surface = 0.0f;
    bool ramp = false;
    const bool found = SurfaceAhead(surface, ramp);
    if (ramp) {
        rampHandOver_ = kRampHandOverFrames;
    } else if (rampHandOver_ > 0) {
        --rampHandOver_;
    }
    if (found && (ramp || rampHandOver_ > 0)) StepOnto(surface);
}

// A roll in the air from a roof slams the hero down at up to about 45 units/s, close to a unit
// per physics step: the body would come out of the street's slab below it, or pass through it,
// and fall out of the world. Before each step, a fall that would cross the street's top is
// slowed just enough to end on it; the touch is then the landing it always was.
void HeroController::FixedUpdate() {
    if (onlyShowMenu > 0 || !InPlay() || Flying() || Modules::useBonus) return;
    engine::Rigidbody* body = Body();
    if (!body || body->isKinematic) return;
    const float dt = Time::fixedDeltaTime;
    const float gravityStep = engine::Physics::gravity().y * dt;
    glm::vec3 velocity = body->velocity();
    const float drop = -(velocity.y + gravityStep) * dt;
    if (drop <= kSafeFallStep) return;
    static const int street = engine::LayerMask::GetMask("QRX-Terrain");
    const glm::vec3 origin = Position() + glm::vec3(0.0f, kFallProbeLift, 0.0f);
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(origin, kDown, drop + kFallProbeLift, street, hit,
                                  engine::QueryTriggerInteraction::Ignore))
        return;
    const float toStreet = std::max(0.0f, Position().y - hit.point.y);
    velocity.y = -toStreet / dt - gravityStep;
    body->SetVelocity(velocity);
}

// What lies under the body's front edge: a ramp, or something flat within a step's rise of the
// feet. A slope that is not a ramp, a barrier's or train's face, is never stepped onto.
bool HeroController::SurfaceAhead(float& surface, bool& ramp) const {
    const glm::vec3 feet = Position();
    engine::RaycastHit hit;
    if (!Probe(glm::vec3(feet.x, feet.y + kRampReach, FrontEdge()), kDown, hit) || !hit.gameObject)
        return false;
    ramp = IsRamp(hit);
    surface = hit.point.y;
    return ramp || hit.normal.y > kFlatNormalY;
}

// The top of a `neverFall` obstacle sloping up away from the hero, no steeper than a ramp.
bool HeroController::IsRamp(const engine::RaycastHit& hit) {
    if (hit.normal.y < kSteepestRampNormalY || hit.normal.y > kFlatNormalY || hit.normal.z >= 0.0f)
        return false;
    const auto* barrier = hit.gameObject->GetComponent<BarrierInformation>();
    return barrier && barrier->typeBarrier == TypeBarrier::neverFall;
}

float HeroController::FrontEdge() const {
    engine::GameObject* shape = myCollider.get();
    const auto* collider = shape ? shape->GetComponent<engine::Collider>() : nullptr;
    if (!collider) return Position().z;
    return collider->bounds().max().z - kFrontInset;
}

// A hero above the surface is left alone (a jump over the ramp, a fall onto it). One below it
// is lifted onto it with no downward speed left; a jump or a fall the ramp has caught up with
// ends there as a landing.
void HeroController::StepOnto(float surface) {
    glm::vec3 position = Position();
    const float feet = surface - kRampSink;
    if (position.y >= feet) return;
    position.y = feet;
    SetPosition(position);
    engine::Rigidbody* body = Body();
    glm::vec3 velocity = body->velocity();
    if (velocity.y < 0.0f) body->SetVelocity(glm::vec3(velocity.x, 0.0f, velocity.z));
    if (!mesStartJump && !checkFalling) return;
    mesStartJump = false;
    SetRigibodyNormal();
    HandleOnTerrain();
}

// --- frame
// ---------------------------------------------------------------------------------------------------

void HeroController::Update() {
    if (onlyShowMenu > 0 || Modules::statusGame == StatusGame::stop) return;
    ReturnRunBasic();
    RunMoveHero();
    RunJumpHero();
    RunBackHero();
    if (HeroHooks* hooks = Hooks()) hooks->RunFlyBalloon(*this);
    if (engine::Rigidbody* body = Body(); body && body->IsSleeping()) body->WakeUp();
    CheckOutOfWorld();
}

void HeroController::CheckOutOfWorld() {
    if (!InPlay()) return;
    glm::vec3 position = Position();
    if (Modules::useBonus) {
        if (position.y < kBonusRoadFloor)
            if (HeroHooks* hooks = Hooks()) hooks->BelowBonusRoad(*this);
        return;
    }
    if (position.y < kWorldFloor || position.x > kWorldSide || position.x < -kWorldSide) {
        Modules::statusGame = StatusGame::over;
        Modules::HandleGameOver();
    }
}

// --- guide
// ---------------------------------------------------------------------------------------------------

void HeroController::AdvanceGuide(int fromStep) {
    if (!GuideActive() || Modules::stepGuide != fromStep) return;
    ++Modules::stepGuide;
    UpdateGuidePanel();
}

void HeroController::UpdateGuidePanel() {
    engine::GameObject* panel = Modules::panelGameGuide.get();
    if (!panel) return;
    engine::GameObject* text = panel->FindChild("TextGuide");
    engine::GameObject* arrow = panel->FindChild("ArrowGuide");
    int language = Modules::indexLanguage;
    const std::string* shown = nullptr;
    float angle = 0.0f;
    switch (Modules::stepGuide) {
        case 1:
            shown = &AllLanguages::playSwipeRight[language];
            angle = 180.0f;
            break;
        case 2:
            shown = &AllLanguages::playSwipeUp[language];
            angle = 270.0f;
            break;
        case 3:
            shown = &AllLanguages::playSwipeDown[language];
            angle = 90.0f;
            break;
        case 4:
            shown = &AllLanguages::playUseHoverboard[language];
            break;
        default:
            return;
    }
    if (auto* label = text ? text->GetComponent<engine::Text>() : nullptr) label->text = *shown;
    if (!arrow) return;
    if (Modules::stepGuide == 4) {
        arrow->SetActive(false);
        return;
    }
    arrow->transform()->SetLocalEulerAngles(glm::vec3(0.0f, 0.0f, angle));
}

// --- clips
// -------------------------------------------------------------------------------------------------------

void HeroController::CallAniNew(const std::string& aniClip, TypeAniRun typeAni, bool loopAni, float speedMore,
                                float speedAdd, float maxSpeed) {
    float speed = numSpeedAni * speedMore + speedAdd;
    if (maxSpeed != kNoCap) speed = std::min(speed, maxSpeed);
    mesAniRunNow = typeAni;
    PlayClip(aniClip, speed, loopAni, 0.0f);
}

float HeroController::CallAniMenu(const std::string& aniClip, float speedAni, bool loopAni) {
    PlayClip(aniClip, speedAni, loopAni, 0.0f);
    engine::AnimationPlayer* player = Player();
    return player && player->GetClip(aniClip) ? player->GetLength(aniClip, speedAni) : 0.0f;
}

void HeroController::PlayClip(const std::string& name, float speed, bool loop, float fallbackSeconds) {
    clipEndReported_ = false;
    engine::AnimationPlayer* player = Player();
    if (player && !name.empty() && player->GetClip(name)) {
        clipNow_ = name;
        clipViaPlayer_ = player->Play(name, speed, loop);
        if (clipViaPlayer_) return;
    }
    clipViaPlayer_ = false;
    clipEnds_ = loop ? kForever : Time::time + fallbackSeconds;
}

void HeroController::PlayClip(const ClipList& names, float speed, bool loop, float fallbackSeconds) {
    engine::AnimationPlayer* player = Player();
    int present = 0;
    for (const std::string& name : names)
        if (player && player->GetClip(name)) ++present;
    if (present == 0) return PlayClip(std::string(), speed, loop, fallbackSeconds);
    int pick = engine::Random::Range(0, present);
    for (const std::string& name : names) {
        if (!player->GetClip(name)) continue;
        if (pick-- == 0) return PlayClip(name, speed, loop, fallbackSeconds);
    }
}

bool HeroController::ClipPlaying() const {
    if (!clipViaPlayer_) return Time::time < clipEnds_;
    engine::AnimationPlayer* player = Player();
    return player && player->isPlaying() && player->clipName() == clipNow_;
}

engine::AnimationPlayer* HeroController::Player() const {
    return aniHero.get();
}

bool HeroController::CheckAniRunBasic() const {
    return Between(mesAniRunNow, TypeAniRun::runNormal, TypeAniRun::runJumper);
}

bool HeroController::CheckAniAllowJump() const {
    if (Flying()) return false;
    return !Between(mesAniRunNow, TypeAniRun::jumpNormal, TypeAniRun::jumpSkisMagnetPower);
}

bool HeroController::CheckAniAllowDown() const {
    return !Flying();
}

bool HeroController::CheckAniAllowReturnRun() const {
    return !Between(mesAniRunNow, TypeAniRun::jumpNormal, TypeAniRun::fallJumper);
}

// --- links
// ---------------------------------------------------------------------------------------------------------

HeroHooks* HeroController::Hooks() const {
    return dynamic_cast<HeroHooks*>(powerHooks.get());
}
HeroCamera* HeroController::Camera() const {
    return dynamic_cast<HeroCamera*>(cameraController.get());
}

void HeroController::ResetCameraFollow() const {
    if (HeroCamera* camera = Camera()) camera->ResetTimeFollow();
}

void HeroController::SetCameraFollow(float seconds) const {
    if (HeroCamera* camera = Camera()) camera->SetTimeFollow(seconds);
}

void HeroController::LowerCameraPitch(float degrees) const {
    engine::Component* camera = cameraController.get();
    if (!camera) return;
    Transform* t = camera->transform();
    glm::vec3 angles = t->eulerAngles();
    if (angles.x > 180.0f) angles.x -= 360.0f;
    angles.x = std::max(angles.x - degrees, 0.0f);
    t->SetEulerAngles(angles);
}

void HeroController::SetAllowHoverbike(bool allow) const {
    if (HeroHooks* hooks = Hooks())
        hooks->SetAllowHoverbike(allow);
    else
        Modules::allowUseHoverbike = allow;
}

engine::Rigidbody* HeroController::Body() const {
    return GetComponent<engine::Rigidbody>();
}
glm::vec3 HeroController::Position() const {
    return transform()->position();
}
void HeroController::SetPosition(const glm::vec3& position) {
    transform()->SetPosition(position);
}

glm::vec3 HeroController::ProbeOrigin() const {
    if (engine::GameObject* point = pointCheckRay.get()) return point->transform()->position();
    return Position() + glm::vec3(0.0f, kProbeFallbackHeight, 0.0f);
}

bool HeroController::Flying() {
    return Modules::useJumper || Modules::useRocket || Modules::useCable;
}

}  // namespace Korvane::Dashvale
