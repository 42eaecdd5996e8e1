#pragma once
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class Graphic;
class ToggleGroup;

// An on/off control: a click flips it (within a group: turns it on and the others off). The
// check-mark graphic is shown only while it is on.
class Toggle : public Selectable {
  public:
    Ref<Graphic> graphic;
    UIEvent<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    void SetIsOn(bool value);
    void SetIsOnWithoutNotify(bool value);
    ToggleGroup* group() const { return group_.get(); }
    void SetGroup(ToggleGroup* group);

    void OnPointerClick(const PointerEventData&) override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

  private:
    void Set(bool value, bool notify);
    void ShowGraphic();
    Ref<ToggleGroup> group_;
    bool isOn_ = false;
};

}  // namespace engine
