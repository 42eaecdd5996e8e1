#include "game/ItemInformation.h"

#include "engine/core/Transform.h"

namespace Korvane::Dashvale {

ItemInformation::ItemInformation() {
    RegisterMethod("CallStart", &ItemInformation::CallStart);
    RegisterMethod("ResetItem", &ItemInformation::ResetItem);
}

void ItemInformation::CallStart() { startNow = true; }

void ItemInformation::ResetItem() {
    startNow = false;
    if (engine::GameObject* model = meshShow.get()) model->transform()->SetLocalEulerAngles(glm::vec3(0.0f));
}

}  // namespace Korvane::Dashvale
