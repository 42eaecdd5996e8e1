/*
 * Equips an existing main camera for the run and adds the curved-world object under the world.
 * Build is the only way in: it hands the camera to BuildCamera, which sets the lens, attaches the
 * animation graph and gives the follow component its origin, then adds the flight fog. The graph's
 * last state and the follow's origin use the same two constants, so both agree on where the run
 * begins. The graph is built once and shared by later calls, while components are requested anew
 * each time.
 */
#include "content/scenes/WorldEffects.h"

#include <memory>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "game/CameraController.h"
#include "game/ChangeHeightFog.h"
#include "game/CurvedController.h"

namespace Korvane::Dashvale {
namespace {

using engine::AnimatorController;
using engine::AnimatorTransition;

// A still pose written as a clip: position and angle have one key each, both at time 0, so there
// is no second value to move towards.
engine::AnimationClipPtr Pose(const char* name, glm::vec3 point, glm::vec3 angle) {
    auto clip = std::make_shared<engine::AnimationClip>(name, 1.0f, true);
    clip->AddPositionKey("", 0.0f, point).AddEulerKey("", 0.0f, angle);
    return clip;
}

// From the main page's pose up to the run pose, where the follow takes over.
engine::AnimationClipPtr StartSweep() {
    auto clip =
        std::make_shared<engine::AnimationClip>("CameraMenuStart", WorldEffects::kStartSeconds, false);
    // In 0.8 s the camera rises from y 4 to 13, backs from z -7 to -18.5 and tilts from 6 to 22
    // degrees. The first keys match the CameraMenuIdle pose and the last match CameraMenuRun, so
    // keep them on these constants or the picture jumps at a state change.
    clip->AddPositionKey("", 0.0f, WorldEffects::kMenuPoint)
        .AddPositionKey("", WorldEffects::kStartSeconds, WorldEffects::kOriginPoint)
        .AddEulerKey("", 0.0f, WorldEffects::kMenuAngle)
        .AddEulerKey("", WorldEffects::kStartSeconds, WorldEffects::kOriginAngle)
        .SetInterpolation("", engine::Interpolation::Smooth);
    return clip;
}

void AddTriggered(AnimatorController& c, const char* trigger, const char* from, const char* to) {
    c.AddTrigger(trigger);
    AnimatorTransition t;
    t.from = from;
    t.to = to;
    t.conditions = {{trigger}};
    c.AddTransition(std::move(t));
}

engine::AnimatorControllerPtr CameraAnimation() {
    static const engine::AnimatorControllerPtr controller = [] {
        auto c = std::make_shared<AnimatorController>("MainCamera");
        c->AddState({"CameraMenuIdle",
                     Pose("CameraMenuIdle", WorldEffects::kMenuPoint, WorldEffects::kMenuAngle), 1.0f, true});
        c->AddState("CameraMenuStart", StartSweep());
        c->AddState({"CameraMenuRun",
                     Pose("CameraMenuRun", WorldEffects::kOriginPoint, WorldEffects::kOriginAngle), 1.0f,
                     true});
        AddTriggered(*c, "TriReset", AnimatorController::kAnyState, "CameraMenuIdle");
        AddTriggered(*c, "TriPlay", "CameraMenuIdle", "CameraMenuStart");
        // This transition carries no condition: the sweep's own exit time, not a trigger, leads on
        // to the run pose.
        AnimatorTransition done;
        done.from = "CameraMenuStart";
        done.to = "CameraMenuRun";
        done.hasExitTime = true;
        c->AddTransition(std::move(done));
        return c;
    }();
    return controller;
}

void BuildCamera(engine::GameObject& camera) {
    if (auto* lens = camera.GetComponent<engine::Camera>()) lens->fieldOfView = WorldEffects::kFieldOfView;
    camera.AddComponent<engine::Animator>()->SetController(CameraAnimation());
    auto* follow = camera.AddComponent<CameraController>();
    follow->originPoint = WorldEffects::kOriginPoint;
    follow->originAngle = WorldEffects::kOriginAngle;
}

}  // namespace

// The fog distances are read from RenderSettings during this call, so the scene's fog must be set
// beforehand.
void WorldEffects::Build(engine::GameObject& mainCamera, engine::GameObject& world) {
    BuildCamera(mainCamera);
    auto* fog = mainCamera.AddComponent<ChangeHeightFog>();
    // The scene's own fog is the ground-level fog the flight returns to.
    fog->fogOrigin = {engine::RenderSettings::fogStartDistance, engine::RenderSettings::fogEndDistance};
    // Up in the balloon the fog opens instead of closing in, so the street below stays in view.
    fog->fogMinValue = kFlightFog;
    fog->SetEnabled(false);
    engine::GameObject::Create("CurvedWorld", &world)->AddComponent<CurvedController>();
}

}  // namespace Korvane::Dashvale
