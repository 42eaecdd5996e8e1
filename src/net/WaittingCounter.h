#pragma once
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "net/WaittingIndicator.h"

namespace NetWork {

// A waiting indicator without a screen: remembers, per name, whether it is shown, how often it
// was shown and hidden, and the last description. It stands in until the real widget is
// installed, and lets headless runs and tests see what the transports did.
class WaittingCounter : public WaittingIndicator {
  public:
    void Show(const std::string& name, engine::GameObject* parent, const std::string& description) override;
    void Hide(const std::string& name) override;

    bool IsShown(std::string_view name) const;
    bool AnyShown() const;
    int ShowCount(std::string_view name) const;
    int HideCount(std::string_view name) const;
    std::string Description(std::string_view name) const;
    void Reset() { entries_.clear(); }

    // The stand-in used while no widget is installed.
    static WaittingCounter& Default();

  private:
    struct Entry {
        bool shown = false;
        int shows = 0;
        int hides = 0;
        std::string description;
    };
    const Entry* Find(std::string_view name) const;

    std::map<std::string, Entry, std::less<>> entries_;
};

}  // namespace NetWork
