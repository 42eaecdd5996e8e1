#pragma once
#include "engine/ui/PointerEventData.h"

namespace engine {

// Implemented by components that take pointer events. The event system sends presses, holds,
// releases and clicks to the first handler at or above the top-most hit graphic that takes
// presses, and drags to the first one that takes drags (a scroll view around a button).
class PointerHandler {
  public:
    virtual ~PointerHandler() = default;
    virtual bool HandlesPress() const { return true; }
    virtual bool HandlesDrag() const { return false; }
    virtual void OnPointerDown(const PointerEventData&) {}
    // Every frame the pointer stays down, from the frame of the press on.
    virtual void OnPointerHeld(const PointerEventData&) {}
    virtual void OnPointerUp(const PointerEventData&) {}
    // Down and up on this same handler, without a drag taken over by another handler.
    virtual void OnPointerClick(const PointerEventData&) {}
    virtual void OnBeginDrag(const PointerEventData&) {}
    virtual void OnDrag(const PointerEventData&) {}
    virtual void OnEndDrag(const PointerEventData&) {}
    // Keyboard focus (input fields): given at the press, taken when another object is pressed.
    virtual void OnSelect() {}
    virtual void OnDeselect() {}
};

}  // namespace engine
