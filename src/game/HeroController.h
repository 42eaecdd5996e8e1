#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/anim/AnimationPlayer.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Sprite.h"
#include "game/StatusHero.h"
#include "game/TypeAniRun.h"

namespace engine {
class Rigidbody;
struct RaycastHit;
}  // namespace engine

namespace Korvane::Dashvale {

class HeroCamera;
class HeroHooks;

// The runner. It never moves forwards (the track comes to it): it changes between three lanes
// at x = lane × moveLeftRight, rises in jumps, rolls with half its body and lets the physics
// gravity bring it down. Lane changes, jumps, push-backs and rolls are independent activities,
// each with a start and a done flag; a command refused while one of them runs may be queued
// (one at a time) and runs when the blocking activity ends.
//
// The hero sits on the object that carries its Rigidbody; the body collider is on the child
// `myCollider`, the vertical probes start at `pointCheckRay`. Clips are played by name through
// the AnimationPlayer `aniHero` (found on the hero when not assigned); a missing player or clip
// changes nothing in the movement, only what is shown.
class HeroController : public engine::Component {
  public:
    HeroController();

    // --- identity (character shop) ------------------------------------------------------------
    std::string idHero = "001";
    std::string codeBody = "N01";
    float costHero = 10000.0f;
    int noteHero = 0;
    engine::Sprite iconSale;
    std::vector<engine::Ref<engine::GameObject>> listObjectHide;
    engine::Ref<engine::GameObject> modelIdelStun, modelIdelWin, modelIdelLose;

    // --- clips, by name in the player's library -------------------------------------------------
    engine::Ref<engine::AnimationPlayer> aniHero;
    std::string aniRunNormal = "RunNormal", aniRunMagnet = "RunMagnet", aniRunSkis = "RunSkis",
                aniRunSkisMagnet = "RunSkisMagnet", aniRunRocket = "RunRocket",
                aniRunRocketMagnet = "RunRocketMagnet", aniRunJumper = "RunJumper", aniRunCable = "RunCable",
                aniRunCableMagnet = "RunCableMagnet", aniRunBonus = "RunBonus";
    std::string aniLeftNormal = "LeftNormal", aniRightNormal = "RightNormal", aniLeftMagnet = "LeftMagnet",
                aniRightMagnet = "RightMagnet", aniLeftRocket = "LeftRocket", aniRightRocket = "RightRocket",
                aniLeftRocketMagnet = "LeftRocketMagnet", aniRightRocketMagnet = "RightRocketMagnet",
                aniLeftSkis = "LeftSkis", aniRightSkis = "RightSkis", aniLeftSkisMagnet = "LeftSkisMagnet",
                aniRightSkisMagnet = "RightSkisMagnet";
    std::string aniLeftSkisWall = "LeftSkisWall", aniRightSkisWall = "RightSkisWall",
                aniLeftSkisWallMagnet = "LeftSkisWallMagnet", aniRightSkisWallMagnet = "RightSkisWallMagnet";
    std::string aniFallNormal = "FallNormal", aniFallMagnet = "FallMagnet", aniFallSkis = "FallSkis",
                aniFallSkisMagnet = "FallSkisMagnet", aniFallRocket = "FallRocket",
                aniFallJumper = "FallJumper", aniFallCable = "FallCable";
    std::string aniDieFront = "DieFront", aniDieBack = "DieBack", aniDieBackScene = "DieBackScene",
                aniDieCatch = "DieCatch";
    std::string aniMoveUp = "MoveUp", aniMoveDown = "MoveDown", aniDriver = "Driver";
    std::string aniIdleMenu = "IdleMenu", aniActionMenu = "ActionMenu", aniOhNoMenu = "OhNoMenu";
    std::string aniSideLeft = "SideLeft", aniSideRight = "SideRight", aniCallSkis = "CallSkis";
    // Lists of alternatives: one present clip is drawn at random each time.
    std::vector<std::string> aniJumpPower{"JumpPower1", "JumpPower2"},
        aniJumpMagnetPower{"JumpMagnetPower1", "JumpMagnetPower2"},
        aniJumpSkisPower{"JumpSkisPower1", "JumpSkisPower2"},
        aniJumpSkisMagnetPower{"JumpSkisMagnetPower1", "JumpSkisMagnetPower2"},
        aniJumpNormal{"JumpNormal1", "JumpNormal2"}, aniJumpMagnet{"JumpMagnet1", "JumpMagnet2"},
        aniJumpSkis{"JumpSkis1", "JumpSkis2"}, aniJumpSkisMagnet{"JumpSkisMagnet1", "JumpSkisMagnet2"},
        aniDownNormal{"DownNormal1", "DownNormal2"}, aniDownMagnet{"DownMagnet1", "DownMagnet2"},
        aniDownSkis{"DownSkis1", "DownSkis2"}, aniDownSkisMagnet{"DownSkisMagnet1", "DownSkisMagnet2"},
        aniLeftCable{"LeftCable1", "LeftCable2"}, aniRightCable{"RightCable1", "RightCable2"},
        aniLeftCableMagnet{"LeftCableMagnet1", "LeftCableMagnet2"},
        aniRightCableMagnet{"RightCableMagnet1", "RightCableMagnet2"};

    // --- tuning (a new hero takes HeroTuning::Shared(); these are the values without an asset) ----
    float numSpeedAni = 3.0f;
    float numSpeedAct = 2.0f;
    float moveLeftRight = 5.0f;
    float speedMoveLeftRight = 1.0f;
    float speedMoveBack = 1.0f;
    float jumpNormalHeight = 5.0f, speedJumpNormal = 1.0f;
    float jumpPowerHeight = 7.0f, speedJumpPower = 1.0f;
    float jumpRocketHeight = 20.0f, speedJumpRocket = 1.0f;
    float jumpJumperHeight = 20.0f, speedJumpJumper = 1.0f;
    float jumpCableHeight = 20.0f, speedJumpCable = 1.0f;
    float jumpBonusHeight = 10.0f, speedJumpBonus = 1.0f;
    float balloonHeight = 100.0f, speedBalloonFly = 1.0f;
    float timeFallJumper = 2.0f;
    float timeFallPower = 0.3f;
    float timeFallNormal = 0.2f;
    // How long a roll lasts when no roll clip can be played.
    float rollSeconds = 0.6f;
    // The downward pushes after an action and into a roll (× speedGame × numSpeedAct).
    float pushAfterAction = 7.0f;
    float pushRoll = 20.0f;
    engine::Ref<engine::GameObject> pointCheckRay;
    engine::Ref<engine::GameObject> pointShowHero;
    engine::Ref<engine::GameObject> myCollider;
    engine::Ref<engine::GameObject> mySkis;

    // --- what the hero drives and asks: a HeroCamera and a HeroHooks component ----------------------
    engine::Ref<engine::Component> cameraController;
    engine::Ref<engine::Component> powerHooks;

    // --- state -------------------------------------------------------------------------------------
    StatusHero statusHero = StatusHero::run;
    TypeAniRun mesAniRunNow = TypeAniRun::runNormal;
    TypeAniRun typeAniRun = TypeAniRun::runNormal;
    int onlyShowMenu = 0;
    int numberLaneOld = 0;
    int numberLaneNew = 0;
    int addMoreMove = 0;  // queued command: 0 none, 1 left, 2 right, 3 up, 4 down
    bool isDown = false;
    bool mesStartMove = false;
    bool doneMoveLeftRight = true;
    bool stopMoveLeftRight = false;
    int sightCheckMove = 1;
    float speedMove = 1.0f;
    bool mesStartJump = false;
    float speedJump = 1.0f;
    bool doneJumpHero = true;
    bool checkFalling = false;
    float timeLerpJump = 0.0f;
    float maxHeightJump = 0.0f;
    float timeBeginJump = 0.0f;
    float countTimeFallJumper = 0.0f;
    float countTimeFallPower = 0.0f;
    float countTimeFallNormal = 0.0f;
    bool mesStartBack = false;
    float speedBack = 1.0f;
    bool doneBackHero = true;
    int sightCheckBack = 1;
    int handleJumpSkisWall = 0;  // 1 riding the left wall, 2 the right one
    glm::vec3 oldPointBefore{0.0f};
    float originScaleY = 1.0f;
    float originScaleX = 1.0f;
    float originPointY = 0.5f;
    bool hideMeshBonus = false;
    bool overBonusRoad = false;
    int typeCollider = 0;  // a TypeCollider value, kept by the contact classification
    uint64_t checkEnterExitCol = 0;
    std::vector<engine::Ref<engine::Collider>> listCollCheck;
    std::string valueChallenge;
    int indexChallenge = -1;
    engine::Ref<engine::GameObject> itemCamera;
    engine::Ref<engine::GameObject> skisHide;
    engine::Ref<engine::GameObject> skisNow;
    engine::Ref<engine::GameObject> myHotAirBalloon;
    float speedFlying = 1.0f;
    float timeFlying = 0.0f;
    float runTimeFlying = 0.0f;
    bool isFlying = false;
    bool mesFlyBalloon = false;
    // Double taps that asked for a hoverboard.
    int countUseSkis = 0;

    // --- commands (only in play; checkMoreMove lets a refused command be queued) -------------------------
    void MoveLeft(bool checkMoreMove);
    void MoveRight(bool checkMoreMove);
    void MoveUp(bool checkMoreMove);
    void MoveDown(bool checkMoreMove);
    void UseSkis();

    void ReStart();
    void SetupShowMenu(int indexValue);
    void SetStopGame();
    void JumpHero();
    // The landing, called by the contact classification when the body touches down while falling.
    void HandleOnTerrain();
    void AutoControlLast();
    void SetReturnRunBasic(bool autoReturn);

    void CallAniNew(const std::string& aniClip, TypeAniRun typeAni, bool loopAni, float speedMore,
                    float speedAdd, float maxSpeed);
    float CallAniMenu(const std::string& aniClip, float speedAni, bool loopAni);

    void AddForceHero(float value);
    void RemoveForceHero(bool sleep);
    void SetRigibodyNormal();
    bool ResetDown(bool addFore, bool checkDown);
    bool SetFallingAfterAction(bool addFore, bool checkDown);
    bool CheckNearGround(float heightCheck);
    float GetGroundNear();
    glm::vec3 GetOldPoint() const { return oldPointBefore; }

    // Push-back into the previous lane.
    void BackHero(float timeMore);
    void SetDoneBackHero();
    void GetCollWhenBack();

    void CheckCeintBlock();
    void UpdateFarEnemy();
    void RemoveSpeedSlow();

    void Start() override;
    // Keeps a fast fall from passing through the street.
    void FixedUpdate() override;
    void Update() override;
    // Keeps the feet on a ramp that the track moved up under the hero this frame.
    void LateUpdate() override;

  private:
    using ClipList = std::vector<std::string>;

    void MoveSide(int direction, bool checkMoreMove);
    bool SideMoveAllowed(int direction) const;
    bool MoveHero(int direction);
    void PlaySideClip(int direction);
    void SetDoneMoveLeftRight();
    void PlayJumpClip();
    void PlayDownClip();
    void PlayFallClip();
    void PlayRunClip();
    void ApplyJumpCase();
    bool PowerJumpBlocked(float height);
    void SetFallJumpHero();
    bool HoldAtTop();
    void HalveCollider(bool halve);
    void AdvanceGuide(int fromStep);
    void UpdateGuidePanel();

    bool SurfaceAhead(float& surface, bool& ramp) const;
    static bool IsRamp(const engine::RaycastHit& hit);
    float FrontEdge() const;
    void StepOnto(float surface);

    void ReturnRunBasic();
    void RunMoveHero();
    void RunJumpHero();
    void RunBackHero();
    void CheckOutOfWorld();

    bool CheckAniRunBasic() const;
    bool CheckAniAllowJump() const;
    bool CheckAniAllowDown() const;
    bool CheckAniAllowReturnRun() const;

    // Plays `name` (or one present entry of a list) and remembers it, so that its end can be
    // told with or without a player; `fallbackSeconds` is how long a missing once clip lasts.
    void PlayClip(const std::string& name, float speed, bool loop, float fallbackSeconds);
    void PlayClip(const ClipList& names, float speed, bool loop, float fallbackSeconds);
    bool ClipPlaying() const;
    engine::AnimationPlayer* Player() const;

    HeroHooks* Hooks() const;
    HeroCamera* Camera() const;
    void ResetCameraFollow() const;
    void SetCameraFollow(float seconds) const;
    void LowerCameraPitch(float degrees) const;
    void SetAllowHoverbike(bool allow) const;

    engine::Rigidbody* Body() const;
    glm::vec3 Position() const;
    void SetPosition(const glm::vec3& position);
    glm::vec3 ProbeOrigin() const;
    static bool Flying();
    float LanePoint(int lane) const { return static_cast<float>(lane) * moveLeftRight; }

    std::string clipNow_;
    bool clipViaPlayer_ = false;
    float clipEnds_ = 0.0f;
    bool clipEndReported_ = false;
    bool colliderOriginTaken_ = false;
    // Frames for which the flat top a ramp leads onto may still be stepped onto.
    int rampHandOver_ = 0;
    std::vector<engine::Collider*> overlap_;
};

}  // namespace Korvane::Dashvale
