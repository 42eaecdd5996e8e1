/*
 * Clones objectCheck under this component's own object on Awake, or does nothing without one.
 */
#include "meta/AddChangeMesh.h"

namespace Korvane::Dashvale {

void AddChangeMesh::Awake() {
    if (const engine::GameObject* original = objectCheck.get())
        engine::GameObject::Instantiate(*original, gameObject());
}

}  // namespace Korvane::Dashvale
