/*
 * Keeps a control's pressed flag and turns it, together with the interactable state, into a tint
 * on the target graphic. Pointer events and OnDisable tint at once; LateUpdate tints again each
 * frame, which picks up changes of fields or canvas groups that raise no event here.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {

bool Selectable::IsInteractable() const {
    return interactable && isActiveAndEnabled() && CanvasGroup::Effective(gameObject()).interactable;
}

Graphic* Selectable::ResolvedTargetGraphic() const {
    if (Graphic* g = targetGraphic.get()) return g;
    return GetComponent<Graphic>();
}

void Selectable::OnPointerDown(const PointerEventData&) {
    if (!IsInteractable()) return;
    state_->pressed = true;
    ApplyTint();
}

// Clears the flag without asking IsInteractable, so a control disabled during a press does not
// stay pressed.
void Selectable::OnPointerUp(const PointerEventData&) {
    state_->pressed = false;
    ApplyTint();
}

void Selectable::OnDisable() {
    state_->pressed = false;
    ApplyTint();
}

void Selectable::LateUpdate() {
    ApplyTint();
}

void Selectable::ApplyTint() {
    Graphic* g = ResolvedTargetGraphic();
    if (!g) return;
    const glm::vec4 c = !IsInteractable() ? colors.disabledColor
                        : state_->pressed ? colors.pressedColor
                                          : colors.normalColor;
    g->SetTint(c * colors.colorMultiplier);
}

}  // namespace engine
