#pragma once
#include <string>

namespace engine {
class GameObject;
}

namespace NetWork {

// The named waiting indicator that the transports show while a request runs and hide when it
// ends. The widget itself belongs to the deposit dialogs, which are built on this module, so it
// plugs in here (Install) instead of being called directly; until one does, the process-wide
// WaittingCounter stands in and only keeps count. Main thread only.
class WaittingIndicator {
  public:
    virtual ~WaittingIndicator();

    // parent: where the indicator goes (may be null: the indicator's own place).
    virtual void Show(const std::string& name, engine::GameObject* parent,
                      const std::string& description) = 0;
    // Names never shown are ignored.
    virtual void Hide(const std::string& name) = 0;

    static WaittingIndicator& Current();
    // nullptr restores the stand-in. An indicator that is destroyed uninstalls itself.
    static void Install(WaittingIndicator* indicator);
    // Restores the stand-in only when `indicator` is the installed one.
    static void Uninstall(const WaittingIndicator* indicator);
};

}  // namespace NetWork
