/*
 * Shows the spare board by counting the bone's children each physics step, so anything parented to
 * that bone counts as a board in use.
 */
#include "game/CheckUseSkis.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "meta/Modules.h"

namespace Korvane::Dashvale {

void CheckUseSkis::FixedUpdate() {
    engine::GameObject* bone = boneControllSkis.get();
    engine::GameObject* spare = meshShowSkis.get();
    if (!bone || !spare) return;
    const bool show = bone->transform()->childCount() == 0 && Modules::totalSkis > 0;
    if (spare->activeSelf() != show) spare->SetActive(show);
}

}  // namespace Korvane::Dashvale
