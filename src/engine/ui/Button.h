#pragma once
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

// A pressable control: a click (press and release on it) runs onClick while it is interactable.
class Button : public Selectable {
  public:
    UIEvent<> onClick;

    void OnPointerClick(const PointerEventData&) override;
};

}  // namespace engine
