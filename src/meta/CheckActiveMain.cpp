/*
 * Ties the active state of the shared terrain pool to this component's enable and disable
 * callbacks, doing nothing while the pool reference is empty.
 */
#include "meta/CheckActiveMain.h"

#include "engine/core/GameObject.h"
#include "meta/Modules.h"

namespace Korvane::Dashvale {

void CheckActiveMain::OnEnable() {
    if (engine::GameObject* pool = Modules::poolTerrains.get()) pool->SetActive(true);
}

void CheckActiveMain::OnDisable() {
    if (engine::GameObject* pool = Modules::poolTerrains.get()) pool->SetActive(false);
}

}  // namespace Korvane::Dashvale
