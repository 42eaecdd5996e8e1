#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace Korvane::Dashvale {

// The pause dialog of a run. While it is shown the game clock stands still; resuming (its
// button or the back key) closes it and runs the 3-2-1 countdown, which starts the clock again.
// Home leaves the run without a result page.
class MessagePauseGame : public engine::Component {
  public:
    MessagePauseGame();
    MessagePauseGame(const MessagePauseGame&) = default;

    engine::Ref<engine::GameObject> countTimeResume;
    engine::Ref<engine::GameObject> effectCount;
    engine::Ref<engine::GameObject> butShareVideo;
    engine::Ref<engine::Text> textSetting, textGoHome, textButUpVideo;

    // Opens the dialog ("TriOpen") and pauses (the pause button and the back key in a run).
    void OpenPause();
    void ShowMessageBox();
    void UpdateLanguages();
    void ButtonCloseClick();
    void ButtonHomeClick();
    bool isClosing() const { return closing_; }

    void OnEnable() override;
    void Update() override;

  private:
    void StartCountdown();
    static void LeaveRun();
    bool closing_ = false;
};

}  // namespace Korvane::Dashvale
