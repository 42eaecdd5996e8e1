/*
 * Moves the chaser along a delayed copy of the hero's path. FixedUpdate records the hero's
 * position and state in two parallel queues and turns the oldest entry into a target; Update eases
 * x and y towards that target and switches the clip when the released state changes. Depth is
 * separate: a change of Modules::distanceEnemy starts a run along z between the near and far
 * points. ReStart finds the hero and fixes the offset from it, so following needs it first.
 */
#include "game/EnemyController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/HeroController.h"
#include "meta/Modules.h"

namespace Korvane::Dashvale {
namespace {

// As maxSpeed, tells CallAniNew to leave the speed unlimited.
constexpr float kNoCap = -1.0f;

}  // namespace

EnemyController::EnemyController() = default;

void EnemyController::Awake() {
    Instance = this;
    // Recorded steps never exceed the delay; reserving keeps the follow free of allocation.
    stepHero.reserve(static_cast<size_t>(std::max(timeDelayFollow, 1)) + 1);
    aniHero.reserve(stepHero.capacity());
}

void EnemyController::OnDestroy() {
    // Another chaser may have registered itself since, and it must stay registered.
    if (Instance.get() == this) Instance = nullptr;
}

void EnemyController::Start() {
    if (!aniEnemy) aniEnemy = gameObject()->GetComponentInChildren<engine::AnimationPlayer>(true);
    // The true skips the run clip, so the idle loop below is the first to play.
    ReStart(true);
    CallAniMenu(aniIdleStart, 1.0f);
}

engine::AnimationPlayer* EnemyController::Player() const {
    return aniEnemy.get();
}

glm::vec3 EnemyController::HeroPosition() const {
    HeroController* hero = myHero.get();
    return hero ? hero->transform()->position() : glm::vec3(0.0f);
}

// --- restart and placement -----------------------------------------------------------------------

void EnemyController::ReStart(bool firstStart) {
    overGame = false;
    stepHero.clear();
    aniHero.clear();
    mesMoveNearFar = false;
    oldDistanceEnemy = Modules::distanceEnemy;
    SetNearFarPoint(true);
    myHero = Modules::mainCharacter ? Modules::mainCharacter->GetComponent<HeroController>() : nullptr;
    // Measured after the placement above, so it holds the gap the follow has to keep; subtracting
    // it from a recorded point gives the chaser's own.
    detalPoint = HeroPosition() - transform()->position();
    mesRunAniNow = mesRunAniOld = StatusHero::run;
    if (!firstStart)
        CallAniNew(aniRun, StatusHero::run, true, 1.0f, Modules::moreSpeedAni, Modules::maxSpeedAni);
}

void EnemyController::SetNearFarPoint(bool newPointX) {
    const glm::vec3 own = transform()->position();
    const float x = newPointX ? pointX : own.x;
    // Distances 0 and 1 put the chaser near, 2 and more far.
    const float z = Modules::distanceEnemy > 1 ? pointZFar : pointZNear;
    HeroController* hero =
        myHero ? myHero.get()
               : (Modules::mainCharacter ? Modules::mainCharacter->GetComponent<HeroController>() : nullptr);
    const float y = hero ? hero->transform()->position().y : own.y;
    // The target moves along with the object, or Update would ease it back to the old place.
    pointNewEnemy = glm::vec3(x, y, z);
    transform()->SetPosition(pointNewEnemy);
    if (Modules::distanceEnemy < 2)
        ShowMesh();
    else
        HideMesh();
}

void EnemyController::ShowMesh() {
    if (!Modules::useBonus) SetChildrenActive(true);
}

void EnemyController::HideMesh() {
    SetChildrenActive(false);
}

void EnemyController::SetChildrenActive(bool active) {
    for (const auto& child : gameObject()->children()) child->SetActive(active);
}

// --- following -----------------------------------------------------------------------------------

bool EnemyController::Idle() {
    // Over and stop are not idle, so the end clip still gets its turn.
    const StatusGame s = Modules::statusGame;
    return engine::Time::timeScale == 0.0f || s == StatusGame::menu || s == StatusGame::start ||
           s == StatusGame::pause;
}

void EnemyController::FixedUpdate() {
    if (Idle()) return;
    FollowPath();
}

void EnemyController::FollowPath() {
    HeroController* hero = myHero.get();
    if (!hero) return;
    stepHero.push_back(hero->transform()->position());
    aniHero.push_back(hero->statusHero);
    // With a delay of 10, the tenth step releases the first entry; after that one goes in and one
    // comes out.
    if (static_cast<int>(stepHero.size()) < timeDelayFollow) return;
    const glm::vec3 step = stepHero.front();
    const StatusHero state = aniHero.front();
    stepHero.erase(stepHero.begin());
    aniHero.erase(aniHero.begin());
    const bool over = Modules::statusGame == StatusGame::over;
    // After the crash x aims at the hero's oldPointBefore, while y still replays the path.
    pointNewEnemy.x = (over ? hero->oldPointBefore.x : step.x) - detalPoint.x;
    pointNewEnemy.y = step.y - detalPoint.y;
    mesRunAniNow = state;
}

// --- frame ---------------------------------------------------------------------------------------

void EnemyController::Update() {
    if (Idle()) return;
    const StatusGame s = Modules::statusGame;
    if ((s == StatusGame::over || s == StatusGame::stop) && !overGame) PlayEndClip();
    // Zero is the catch, which places the chaser directly through SetNearFarPoint.
    if (Modules::distanceEnemy != oldDistanceEnemy && Modules::distanceEnemy != 0) {
        oldDistanceEnemy = Modules::distanceEnemy;
        MoveNearFarFollow();
    }
    // Comes before the position is read, so the write below keeps the new z.
    if (mesMoveNearFar) RunMoveNearFarFollow();
    glm::vec3 position = transform()->position();
    // A 0.02 s frame closes 0.4 of the gap; from 0.05 s on the cap lands on the target instead of
    // passing it.
    const float t = std::min(20.0f * engine::Time::deltaTime, 1.0f);
    position.x += (pointNewEnemy.x - position.x) * t;
    position.y += (pointNewEnemy.y - position.y) * t;
    transform()->SetPosition(position);
    if (s == StatusGame::play && mesRunAniNow != mesRunAniOld) {
        PlayAnimation();
        mesRunAniOld = mesRunAniNow;
    }
    ReturnRunBasic();
}

void EnemyController::PlayEndClip() {
    HeroController* hero = myHero.get();
    if (!hero) return;
    // Set even when no clip matches, so this happens once per run; without a hero it is tried
    // again next frame.
    overGame = true;
    if (hero->statusHero == StatusHero::fallC)
        CallAniNew(aniAttack, StatusHero::fallC, false, 1.0f, 0.0f, kNoCap);
    else if (hero->statusHero == StatusHero::fallA || hero->statusHero == StatusHero::fallB)
        CallAniNew(aniStan, hero->statusHero, false, 1.0f, 0.0f, kNoCap);
}

void EnemyController::MoveNearFarFollow() {
    speedMove = Modules::speedGame * static_cast<float>(speedMoveNearFar);
    if (Modules::distanceEnemy == 1) {
        if (playAudio) Modules::PlayAudioClipFree(Modules::audioPoNear, false);
        pointFinalMove = pointZNear;
        sightCheckMove = 1;
        ShowMesh();
    } else {
        if (playAudio) Modules::PlayAudioClipFree(Modules::audioPoFar, false);
        pointFinalMove = pointZFar;
        // The model stays visible while it retreats and is hidden on arrival.
        sightCheckMove = -1;
    }
    mesMoveNearFar = true;
}

void EnemyController::RunMoveNearFarFollow() {
    glm::vec3 position = transform()->position();
    const float remaining = pointFinalMove - position.z;
    const float step = speedMove * engine::Time::deltaTime;
    // With speedMove 15 and a 0.02 s frame the step is 0.3; a smaller remainder is set exactly, so
    // the move does not pass its end.
    position.z = std::abs(remaining) <= step ? pointFinalMove : position.z + std::copysign(step, remaining);
    transform()->SetPosition(position);
    if ((pointFinalMove - position.z) * static_cast<float>(sightCheckMove) > 0.0f) return;
    mesMoveNearFar = false;
    if (sightCheckMove < 0) HideMesh();
}

void EnemyController::PlayAnimation() {
    switch (mesRunAniNow) {
        case StatusHero::run:
            CallAniNew(aniRun, StatusHero::run, true, 1.0f, Modules::moreSpeedAni, Modules::maxSpeedAni);
            break;
        case StatusHero::jump:
            CallAniNew(aniJump, StatusHero::jump, false, 1.0f, 0.0f, kNoCap);
            break;
        case StatusHero::fall:
            CallAniNew(aniFall, StatusHero::fall, false, 1.0f, 0.0f, kNoCap);
            break;
        default:
            break;
    }
}

void EnemyController::ReturnRunBasic() {
    // A finished clip is followed by the one for the current state; a fall is left alone and not
    // started again.
    if (Modules::statusGame == StatusGame::over || mesRunAniOld == StatusHero::fall) return;
    engine::AnimationPlayer* player = Player();
    if (!player || player->isPlaying()) return;
    PlayAnimation();
}

void EnemyController::CallAniNew(const std::string& aniClip, StatusHero, bool loopAni, float speedMore,
                                 float speedAdd, float maxSpeed) {
    engine::AnimationPlayer* player = Player();
    if (!player || !player->GetClip(aniClip)) return;
    // Only loops take the added speed and the cap; one-shot clips play at speedMore.
    float speed = loopAni ? speedMore + speedAdd : speedMore;
    if (loopAni && maxSpeed != kNoCap) speed = std::min(speed, maxSpeed);
    player->Play(aniClip, speed, loopAni);
}

// Loops the clip and returns its length at that speed, or 0 when there is no player or clip.
float EnemyController::CallAniMenu(const std::string& aniClip, float speedAni) {
    engine::AnimationPlayer* player = Player();
    if (!player || !player->GetClip(aniClip)) return 0.0f;
    player->Play(aniClip, speedAni, true);
    return player->GetLength(aniClip, speedAni);
}

// --- the catch -----------------------------------------------------------------------------------

}  // namespace Korvane::Dashvale
