#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/TypeAniRun.h"

namespace engine {
class GameObject;
}

namespace Korvane::Dashvale {

class CameraController;
class HeroController;
class ItemInformation;

// The balloon ride between two scenes. Taking a balloon lifts the hero (holding a copy of the
// pick-up) straight up to `balloonHeight`, where the track switches to another theme out of
// sight; after `timeFlying` at the top the hero drops back onto the new street, leaves the
// balloon on the ground and runs on. It sits on the hero's body object next to
// HeroController; the power-ups forward the pick-up, the hero's frame, its clip ends and the
// landing contact to it.
class BalloonFlight : public engine::Component {
  public:
    BalloonFlight();
    BalloonFlight(const BalloonFlight&) = default;

    // The camera's offset while the balloon carries the hero: high enough to see the basket.
    static constexpr glm::vec3 kCameraRise{0.0f, 3.0f, 0.0f};
    // The balloon left on the street after the landing goes after this long.
    static constexpr float kBalloonStays = 3.0f;
    // The characters carry no time at the top of their own; a hero without one stays this long.
    static constexpr float kTimeFlyingDefault = 4.0f;

    // The balloon pick-up: the hero goes to it, a copy of it becomes the hero's balloon, and
    // the rise starts.
    void TakeBalloon(ItemInformation& item);
    // The flight's share of the hero's frame.
    void RunFlyBalloon();
    // A once clip of the hero ended outside play: the rise, the landing, the crash into the camera.
    void ClipEnded(TypeAniRun clip);
    // A landing contact in flyScene; true when it was the balloon's landing.
    bool Land(engine::GameObject& ground);
    void FlyBalloon();
    void SetFallBalloon();
    void DestroyBalloon();
    // A switched-off copy of a balloon pick-up of the track's pools, made on the menu: the
    // balloon taken in the run then makes nothing (see HoldBalloonCopy).
    void PrepareSpare();

    void Start() override;

  private:
    HeroController* Runner() const;
    CameraController* Camera() const;
    void HoldBalloonCopy(HeroController& runner, ItemInformation& item);
    void StartRise(HeroController& runner, float pointX);
    void SetAniAddBalloon(HeroController& runner);
    void SnapToLane(HeroController& runner, float pointX);
    static bool Held(const HeroController& runner);
    void AbandonFlight(HeroController& runner);
    void SetHeightFog(bool enabled) const;
    void LowerCameraPitch(float degrees) const;

    // The balloon of the last flight (or the one made ahead), switched off on the hero: the next
    // balloon shows it again when its pick-up is built alike.
    engine::Ref<engine::GameObject> spare_;
    bool spareSought_ = false;
};

}  // namespace Korvane::Dashvale
