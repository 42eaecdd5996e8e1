/*
 * Hides the roof's mesh while the roof stands between camera and runner, tested afresh each
 * LateUpdate; OnEnable shows it without waiting for that test.
 */
#include "content/track/TunnelRoof.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "meta/Modules.h"

namespace Korvane::Dashvale {

void TunnelRoof::OnEnable() {
    Show(true);
}

void TunnelRoof::LateUpdate() {
    Show(!BetweenCameraAndRunner());
}

void TunnelRoof::Show(bool shown) {
    auto* look = GetComponent<engine::MeshRenderer>();
    // Switches the renderer only on a change; a roof without one is left alone.
    if (look && look->enabled() != shown) look->SetEnabled(shown);
}

bool TunnelRoof::BetweenCameraAndRunner() const {
    const engine::GameObject* runner = Modules::mainCharacter.get();
    const engine::Camera* eye = engine::Camera::main();
    if (!runner || !eye) return false;
    const glm::vec3 roof = transform()->position();
    const glm::vec3 hero = runner->transform()->position();
    // With the roof centred at z 100 and halfLength 20, it is hidden once the runner passes 80 and
    // until the camera reaches 120.
    const float camera = eye->transform()->position().z;
    // A runner above the roof (a jetpack, a balloon, on the roof itself) sees it from above.
    return hero.y < roof.y - halfHeight && hero.z > roof.z - halfLength && camera < roof.z + halfLength;
}

}  // namespace Korvane::Dashvale
