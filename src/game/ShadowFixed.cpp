/*
 * Casts a ray down from a probe object and keeps one shadow instance on the ground point it hits.
 * Update decides whether to hide, create or move it; the ray result reaches Place through the
 * `hit` field, and `shadowShow` holds the instance for reuse.
 */
#include "game/ShadowFixed.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "meta/Modules.h"

namespace Korvane::Dashvale {
namespace {

bool Shown(const Modules::SceneRef& container) {
    const engine::GameObject* object = container.get();
    return object && object->activeInHierarchy();
}

}  // namespace

void ShadowFixed::Update() {
    const bool highScore = Shown(Modules::containHighScore);
    // With neither container on screen the shadow stays as it was, shown or hidden.
    if (!highScore && !Shown(Modules::containMainGame)) return;
    if (Modules::statusGame == StatusGame::bonusEffect) return Hide();
    const engine::GameObject* probe = pointRaycast.get();
    if (!probe) return;
    if (!engine::Physics::Raycast(probe->transform()->position(), {0.0f, -1.0f, 0.0f}, kProbeDistance,
                                  colliderAllow, hit))
        return Hide();
    if (!shadowShow) {
        const engine::GameObject* shape = fakeShadow.get();
        if (!shape) return;
        // The high-score container wins when both are shown.
        engine::GameObject* parent = (highScore ? Modules::containHighScore : Modules::containMainGame).get();
        shadowShow =
            engine::GameObject::Instantiate(*shape, hit.point, glm::quat(1.0f, 0.0f, 0.0f, 0.0f), parent);
    }
    Place();
}

// Needs a live `shadowShow` and a fresh `hit`; Update ensures both before the call.
void ShadowFixed::Place() {
    engine::GameObject* shadow = shadowShow.get();
    if (!shadow->activeSelf()) shadow->SetActive(true);
    shadow->transform()->SetPosition(hit.point);
}

void ShadowFixed::Hide() {
    if (engine::GameObject* shadow = shadowShow.get(); shadow && shadow->activeSelf())
        shadow->SetActive(false);
}

// Clearing the reference lets Update build a new instance at the next ground hit.
void ShadowFixed::RemoveShadow() {
    if (engine::GameObject* shadow = shadowShow.get()) engine::Object::Destroy(shadow);
    shadowShow = nullptr;
}

void ShadowFixed::SetActiveShadow(bool value) {
    if (engine::GameObject* shadow = shadowShow.get()) shadow->SetActive(value);
}

}  // namespace Korvane::Dashvale
