#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace Korvane::Dashvale {

// Shown by the continue flow when the player cannot pay the keys of a continue: it shows the
// price (doubling with each continue of the run) and the player's keys. Apply tries the
// continue again; cancel, or a failed apply, ends the run — through the first-crash bonus when
// the player never had it.
class MessageBuyKeys : public engine::Component {
  public:
    MessageBuyKeys();
    MessageBuyKeys(const MessageBuyKeys&) = default;

    engine::Ref<engine::Text> textNeedKeys;
    engine::Ref<engine::Text> textTotalKeySave;
    // The continue flow's operations (a key continue; the first-crash bonus), set by whoever
    // owns that flow. Without them apply fails and the bonus step is skipped, with a log line.
    std::function<bool()> handleReborn;
    std::function<void()> showBonusFirst;

    // Keys the next continue of this run costs: 2 to the power of the continues already used.
    static int NeedKeys(int timeSaveMe);

    void StartShowMessage();
    void SetTextLanguage();
    void ButtonApply();
    void ButtonCancel();

  private:
    void EndRun();
};

}  // namespace Korvane::Dashvale
