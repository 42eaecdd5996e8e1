/*
 * Combines nested groups into one State, either a step at a time going down (Apply) or by climbing
 * from an object to the root (Effective). Alphas multiply, so 0.5 inside 0.5 gives 0.25; each flag
 * stays true only if all contributing groups agree.
 */
#include "engine/ui/CanvasGroup.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace engine {

CanvasGroup::State CanvasGroup::Apply(State parent) const {
    State s = ignoreParentGroups ? State{} : parent;
    s.alpha *= std::clamp(alpha, 0.0f, 1.0f);
    s.interactable = s.interactable && interactable;
    s.blocksRaycasts = s.blocksRaycasts && blocksRaycasts;
    return s;
}

CanvasGroup::State CanvasGroup::Effective(const GameObject* object) {
    State s;
    for (const GameObject* o = object; o; o = o->parent()) {
        auto* group = o->GetComponent<CanvasGroup>();
        if (!group || !group->enabled()) continue;
        s.alpha *= std::clamp(group->alpha, 0.0f, 1.0f);
        s.interactable = s.interactable && group->interactable;
        s.blocksRaycasts = s.blocksRaycasts && group->blocksRaycasts;
        // This group's own values still count; those above it do not.
        if (group->ignoreParentGroups) break;
    }
    return s;
}

}  // namespace engine
