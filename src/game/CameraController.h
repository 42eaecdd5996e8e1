#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/HeroCamera.h"

namespace engine {
class GameObject;
}

namespace Korvane::Dashvale {

// The run's follow camera. On the main page its animator poses it; once that animation reaches
// its run pose the camera takes over and eases after the followed object (the hero, or a gate's
// camera point) with a critically damped spring, rising less than a hero who climbs under a
// ceiling so the roof never fills the picture.
class CameraController : public engine::Component, public HeroCamera {
  public:
    CameraController();
    CameraController(const CameraController&) = default;

    static constexpr const char* kRunState = "CameraMenuRun";
    static constexpr float kPollSeconds = 0.1f;

    float timeFollow = 0.25f;
    float originTimeFollow = 0.25f;
    glm::vec3 originPoint{0.0f};
    glm::vec3 originAngle{0.0f};
    glm::vec3 originDeltaPoint{0.0f};
    glm::vec3 deltaPoint{0.0f};
    glm::vec3 deltaAngle{0.0f};
    bool mesStartFollow = false;
    glm::vec3 velocityPoint{0.0f};
    glm::vec3 velocityRotate{0.0f};
    engine::Ref<engine::GameObject> objectFollow;
    float heightBasic = -1.0f;
    float heightUnder = -20.7f;
    float numConver = 2.5f;
    float heightMaxAllow = 15.0f;
    bool allowFollow = true;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    void CallStart();
    void ResetPointAngle();
    void ResetTimeFollow() override;
    void SetTimeFollow(float seconds) override;
    void ResetDeltaPoint();
    void UpdateDeltaPoint(glm::vec3 addMore);
    void SetObjectFollow(engine::GameObject* newObject);
    void SetPointAngle(glm::vec3 newPoint, glm::vec3 newAngle, float timeStay, float newTimeFollow);
    void StartAllowFollow();
    void CheckDoneAnimation();

    // The offset the follow aims at for a followed object at height `y`.
    glm::vec3 FollowOffset(const engine::GameObject& followed, float y) const;

  private:
    void HandOver();
    void Follow(float deltaTime);
    bool HeightCompensates(const engine::GameObject& followed) const;
};

}  // namespace Korvane::Dashvale
