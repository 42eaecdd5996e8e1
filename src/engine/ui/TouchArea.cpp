#include "engine/ui/TouchArea.h"

namespace engine {

void TouchArea::OnPointerDown(const PointerEventData&) {
    held_ = true;
    onDown.Invoke();
}

void TouchArea::OnPointerHeld(const PointerEventData&) {
    if (held_) onHeld.Invoke();
}

void TouchArea::OnPointerUp(const PointerEventData&) {
    if (!held_) return;
    held_ = false;
    onUp.Invoke();
}

// A finger that was down when the area went away still ends its touch, so the page never
// keeps a swipe half recognised.
void TouchArea::OnDisable() {
    if (!held_) return;
    held_ = false;
    onUp.Invoke();
}

}  // namespace engine
