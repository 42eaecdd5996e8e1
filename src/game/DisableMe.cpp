/*
 * Registers DisableObjects by name, so that an animation event can call it.
 */
#include "game/DisableMe.h"

#include "engine/core/GameObject.h"

namespace Korvane::Dashvale {

DisableMe::DisableMe() {
    RegisterMethod("DisableObjects", &DisableMe::DisableObjects);
}

void DisableMe::DisableObjects() {
    gameObject()->SetActive(false);
}

}  // namespace Korvane::Dashvale
