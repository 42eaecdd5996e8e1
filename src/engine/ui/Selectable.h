#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/ResetOnCopy.h"

namespace engine {

class Graphic;

// Base of the controls: interactable switch, pressed state, and the colour tint of its target
// graphic for the normal, pressed and disabled states.
class Selectable : public Component, public PointerHandler {
  public:
    struct ColorBlock {
        glm::vec4 normalColor{1.0f};
        glm::vec4 pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
        glm::vec4 disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
        float colorMultiplier = 1.0f;
    };

    bool interactable = true;
    // The graphic tinted by the state; the first graphic of the object when unset.
    Ref<Graphic> targetGraphic;
    ColorBlock colors;

    // Interactable, enabled and active, and allowed by the canvas groups above.
    bool IsInteractable() const;
    bool isPressed() const { return state_->pressed; }
    Graphic* ResolvedTargetGraphic() const;

    void OnPointerDown(const PointerEventData&) override;
    void OnPointerUp(const PointerEventData&) override;
    void OnDisable() override;
    void LateUpdate() override;

  protected:
    void ApplyTint();
    struct State {
        bool pressed = false;
    };
    ResetOnCopy<State> state_;
};

}  // namespace engine
