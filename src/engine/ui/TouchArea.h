#pragma once
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/UIEvent.h"

namespace engine {

// An invisible area that takes the finger (the run's swipe and tap input): onDown when a press
// starts on it, onHeld every frame while that finger stays down (wherever it moves), onUp when
// it lifts. Controls placed above it in the hierarchy take their presses first. It covers its
// rectangle; a full-screen area is simply stretched over its canvas.
class TouchArea : public Graphic, public PointerHandler {
  public:
    UIEvent<> onDown;
    UIEvent<> onHeld;
    UIEvent<> onUp;

    bool isHeld() const { return held_; }
    void Draw(UIDrawContext&) override {}
    void OnPointerDown(const PointerEventData&) override;
    void OnPointerHeld(const PointerEventData&) override;
    void OnPointerUp(const PointerEventData&) override;
    void OnDisable() override;

  private:
    bool held_ = false;
};

}  // namespace engine
