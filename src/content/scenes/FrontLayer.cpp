/*
 * Two read-only scans over child lists, both counting a child as shown when its own active flag is
 * set and it is not marked for destruction.
 */
#include "content/scenes/FrontLayer.h"

#include "engine/core/GameObject.h"

namespace Korvane::Dashvale {

bool FrontLayer::IsInFront(const engine::GameObject& object) {
    const engine::GameObject* parent = object.parent();
    // Without a parent there are no siblings that could cover it.
    if (!parent) return true;
    bool after = false;
    for (const auto& sibling : parent->children()) {
        if (sibling.get() == &object) {
            // Earlier siblings are drawn beneath, so only those from here on count.
            after = true;
        } else if (after && sibling->activeSelf() && !sibling->IsMarkedForDestroy()) {
            return false;
        }
    }
    return true;
}

bool FrontLayer::AnyShown(const engine::GameObject* layer) {
    if (!layer) return false;
    for (const auto& child : layer->children())
        if (child->activeSelf() && !child->IsMarkedForDestroy()) return true;
    return false;
}

}  // namespace Korvane::Dashvale
