#pragma once
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/anim/AnimationPlayer.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/HeroController.h"
#include "game/StatusHero.h"

namespace Korvane::Dashvale {

// The chaser. It repeats the hero's path and state `timeDelayFollow` physics steps later, so
// it jumps where the hero jumped, and runs in at `pointZNear` when close or drops back to the
// hidden `pointZFar` when far (Modules::distanceEnemy). Its model hangs below this object. The
// bumps that bring it closer and the catch are the hero's contact handling (HeroContacts).
class EnemyController : public engine::Component {
  public:
    EnemyController();
    EnemyController(const EnemyController&) = default;

    // The chaser in play, for the continue (which restarts it) and the main page.
    static inline engine::Ref<EnemyController> Instance;

    engine::Ref<engine::AnimationPlayer> aniEnemy;
    std::string aniRun = "Run", aniJump = "Jump", aniFall = "Fall", aniStan = "Stan", aniAttack = "Attack",
                aniIdleStart = "IdleStart";
    StatusHero mesRunAniNow = StatusHero::run;
    StatusHero mesRunAniOld = StatusHero::run;
    glm::vec3 detalPoint{0.0f};
    int timeDelayFollow = 10;
    bool playAudio = true;
    std::vector<glm::vec3> stepHero;
    std::vector<StatusHero> aniHero;
    int speedMoveNearFar = 15;
    float pointZNear = -4.0f;
    float pointZFar = -25.0f;
    float pointX = 0.0f;
    int oldDistanceEnemy = 1;
    bool mesMoveNearFar = false;
    bool overGame = false;
    engine::Ref<HeroController> myHero;
    glm::vec3 pointNewEnemy{0.0f};
    float speedMove = 1.0f;
    float pointFinalMove = 1.0f;
    int sightCheckMove = 1;

    void ReStart(bool firstStart);
    void SetNearFarPoint(bool newPointX);
    void ShowMesh();
    void HideMesh();
    void MoveNearFarFollow();
    void RunMoveNearFarFollow();
    void PlayAnimation();
    void ReturnRunBasic();
    void CallAniNew(const std::string& aniClip, StatusHero typeAni, bool loopAni, float speedMore,
                    float speedAdd, float maxSpeed);
    float CallAniMenu(const std::string& aniClip, float speedAni);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void FixedUpdate() override;
    void Update() override;

  private:
    static bool Idle();
    void PlayEndClip();
    void FollowPath();
    void SetChildrenActive(bool active);
    engine::AnimationPlayer* Player() const;
    glm::vec3 HeroPosition() const;
};

}  // namespace Korvane::Dashvale
