#pragma once
#include "engine/core/Component.h"

namespace engine {

class GameObject;

// Fades and switches off a whole subtree: alpha multiplies every graphic below, interactable
// false makes every control below ignore presses, blocksRaycasts false lets pointers through.
// Groups nest (values multiply / combine) unless ignoreParentGroups.
class CanvasGroup final : public Component {
  public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    struct State {
        float alpha = 1.0f;
        bool interactable = true;
        bool blocksRaycasts = true;
    };
    // The combined effect of the enabled groups on `object` and above it.
    static State Effective(const GameObject* object);
    // Applies this group on top of the state of its parents (used while walking down a tree).
    State Apply(State parent) const;
};

}  // namespace engine
