/*
 * Brings the camera from its animated pose into the run's follow. A repeating check waits for the
 * animator to reach kRunState, then HandOver stores the offsets and sets mesStartFollow. After
 * that LateUpdate eases position and angles towards objectFollow while allowFollow is set.
 * SetPointAngle interrupts this with a fixed pose, and the delayed StartAllowFollow resumes it.
 */
#include "game/CameraController.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/CameraSpring.h"
#include "game/HeroController.h"
#include "meta/Modules.h"

namespace Korvane::Dashvale {

// Invoke finds its methods by these names, so the strings passed to it below must match them.
CameraController::CameraController() {
    RegisterMethod("CheckDoneAnimation", &CameraController::CheckDoneAnimation);
    RegisterMethod("StartAllowFollow", &CameraController::StartAllowFollow);
    RegisterMethod("CallStart", &CameraController::CallStart);
    RegisterMethod("ResetTimeFollow", &CameraController::ResetTimeFollow);
    RegisterMethod("ResetDeltaPoint", &CameraController::ResetDeltaPoint);
    RegisterMethod("ResetPointAngle", &CameraController::ResetPointAngle);
}

// Keeps the configured time for ResetTimeFollow, so this has to run before SetTimeFollow first
// changes it.
void CameraController::Start() {
    originTimeFollow = timeFollow;
    allowFollow = true;
}

void CameraController::OnEnable() {
    CancelInvoke();
    Invoke("CheckDoneAnimation", kPollSeconds);
}

void CameraController::OnDisable() {
    CancelInvoke();
}

// CancelInvoke also drops a pending StartAllowFollow, so allowFollow has to be set here. The
// deltas stay zero until HandOver fills them again.
void CameraController::CallStart() {
    CancelInvoke();
    deltaPoint = glm::vec3(0.0f);
    deltaAngle = glm::vec3(0.0f);
    allowFollow = true;
    ResetPointAngle();
    timeFollow = originTimeFollow;
    Invoke("CheckDoneAnimation", kPollSeconds);
}

void CameraController::ResetPointAngle() {
    transform()->SetPosition(originPoint);
    transform()->SetEulerAngles(originAngle);
}

void CameraController::ResetTimeFollow() {
    timeFollow = originTimeFollow;
}

void CameraController::SetTimeFollow(float seconds) {
    timeFollow = seconds;
}

void CameraController::ResetDeltaPoint() {
    deltaPoint = originDeltaPoint;
}

// Additions pile up until ResetDeltaPoint goes back to the offset stored by HandOver.
void CameraController::UpdateDeltaPoint(glm::vec3 addMore) {
    deltaPoint += addMore;
}

// An object set before HandOver is replaced there by the main character; null pauses the follow.
void CameraController::SetObjectFollow(engine::GameObject* newObject) {
    objectFollow = newObject;
}

// Jumps to the pose without easing and holds it for timeStay seconds. newTimeFollow stays in force
// after the hold, until the follow time is set or reset.
void CameraController::SetPointAngle(glm::vec3 newPoint, glm::vec3 newAngle, float timeStay,
                                     float newTimeFollow) {
    timeFollow = newTimeFollow;
    allowFollow = false;
    transform()->SetPosition(newPoint);
    transform()->SetEulerAngles(newAngle);
    Invoke("StartAllowFollow", timeStay);
}

void CameraController::StartAllowFollow() {
    allowFollow = true;
}

void CameraController::CheckDoneAnimation() {
    auto* animator = GetComponent<engine::Animator>();
    // Without an animator there is no pose to wait for, so the first check hands over.
    if (animator && !animator->GetCurrentAnimatorStateInfo().IsName(kRunState)) {
        Invoke("CheckDoneAnimation", kPollSeconds);
        return;
    }
    HandOver();
}

void CameraController::HandOver() {
    objectFollow = Modules::mainCharacter;
    if (auto* animator = GetComponent<engine::Animator>()) animator->SetEnabled(false);
    // The start position doubles as the offset from the hero: with originPoint (0, 5, -8) and a
    // hero at z = 20, the camera aims for z = 12.
    deltaPoint = originDeltaPoint = originPoint;
    deltaAngle = originAngle;
    mesStartFollow = true;
    // The hero drives the follow time through this camera; a hero made from a template does
    // not know the scene's camera until it is handed over.
    if (engine::GameObject* hero = objectFollow.get())
        if (auto* controller = hero->GetComponent<HeroController>();
            controller && !controller->cameraController)
            controller->cameraController = this;
}

void CameraController::LateUpdate() {
    if (!mesStartFollow || !allowFollow || !objectFollow) return;
    Follow(engine::Time::deltaTime);
}

void CameraController::Follow(float deltaTime) {
    const engine::GameObject& followed = *objectFollow;
    const engine::Transform& target = *followed.transform();
    const glm::vec3 point = target.position();
    engine::Transform& self = *transform();
    self.SetPosition(CameraSpring::Step(self.position(), point + FollowOffset(followed, point.y),
                                        velocityPoint, timeFollow, deltaTime));
    const glm::vec3 current = self.eulerAngles();
    // With the camera at 350 degrees and an aim of 10, the aim becomes 370, a turn of 20 instead
    // of 340 back.
    const glm::vec3 aim = CameraSpring::NearestAngles(current, target.eulerAngles() + deltaAngle);
    self.SetEulerAngles(CameraSpring::Step(current, aim, velocityRotate, timeFollow, deltaTime));
}

// With the default fields a hero at y = 4 stands 5 above heightBasic, so the offset drops by 5 /
// 2.5 = 2 and the camera rises only 3. From y = 14 the full offset applies again. Below
// heightBasic the same sum is measured from heightUnder.
glm::vec3 CameraController::FollowOffset(const engine::GameObject& followed, float y) const {
    glm::vec3 offset = deltaPoint;
    if (!HeightCompensates(followed)) return offset;
    const float ground = y < heightBasic ? heightUnder : heightBasic;
    if (y < ground + heightMaxAllow) offset.y = deltaPoint.y - (y - ground) / numConver;
    return offset;
}

bool CameraController::HeightCompensates(const engine::GameObject& followed) const {
    if (Modules::useJumper || Modules::useRocket || Modules::useCable) return false;
    if (Modules::statusGame == StatusGame::flyScene || Modules::allowUseHoverbike) return false;
    // A followed object without a HeroController, such as a camera point, still compensates.
    const auto* hero = followed.GetComponent<HeroController>();
    return !(hero && hero->hideMeshBonus);
}

}  // namespace Korvane::Dashvale
