#pragma once
#include <string>

#include "engine/core/Component.h"

namespace Korvane::Dashvale {

// An in-run item button ("headStart" or "scoreBooster"), a copy of the page's template below
// Modules::containButtonBuy: a press in play spends one item of its kind, saves the count,
// shows it in the child "Number" and starts the item on the hero through
// HeroContacts::RunFunctionItem. At 0 the button closes ("TriClose"); the end of its closing
// clip calls AddForeDown, which lets the buttons above drop into the freed place.
class ButtonItemBuy : public engine::Component {
  public:
    static constexpr const char* kHeadStart = "headStart";
    static constexpr const char* kScoreBooster = "scoreBooster";
    // How long a button takes to drop into a freed place.
    static constexpr float kDropSeconds = 0.25f;

    ButtonItemBuy();
    ButtonItemBuy(const ButtonItemBuy&) = default;

    std::string codeItem;

    void ClickButton();
    void AddForeDown();

  private:
    bool UseHeadStart();
    bool UseScoreBooster();
    void ShowCount(int count);
    void EndGuide();
};

}  // namespace Korvane::Dashvale
