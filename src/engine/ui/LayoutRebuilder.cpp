/*
 * Runs the layout pass recursively over a tree, skipping inactive branches and disabled fitters or
 * groups.
 */
#include "engine/ui/LayoutRebuilder.h"

#include "engine/core/GameObject.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {

void LayoutRebuilder::Rebuild(GameObject* root) {
    if (!root || !root->activeInHierarchy()) return;
    auto* fitter = root->GetComponent<ContentSizeFitter>();
    if (fitter && !fitter->enabled()) fitter = nullptr;
    auto* group = root->GetComponent<LayoutGroup>();
    if (group && !group->enabled()) group = nullptr;
    for (int axis = 0; axis < 2; ++axis) {
        // The fitter goes first because Arrange reads the object's own size. Children wait until
        // both axes are done, since the group may resize them.
        if (fitter) fitter->Fit(axis);
        if (group) group->Arrange(axis);
    }
    for (const auto& child : root->children()) Rebuild(child.get());
}

}  // namespace engine
