#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

class Toggle;

// Keeps at most one of its toggles on (radio buttons); with allowSwitchOff false the one that
// is on cannot be switched off by clicking it.
class ToggleGroup final : public Component {
  public:
    bool allowSwitchOff = false;

    bool AnyTogglesOn() const;
    Toggle* ActiveToggle() const;
    bool AnyOtherOn(const Toggle* toggle) const;
    void SetAllTogglesOff(bool sendCallback = true);

    // Toggles call these.
    void Register(Toggle* toggle);
    void Unregister(Toggle* toggle);
    void NotifyToggleOn(Toggle* toggle, bool sendCallback);

  private:
    std::vector<Ref<Toggle>> toggles_;
};

}  // namespace engine
