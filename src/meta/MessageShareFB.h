#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace Korvane::Dashvale {

// The share dialog. Sharing itself is not part of the game: its button only closes the dialog,
// and nothing leaves the device.
class MessageShareFB : public engine::Component {
  public:
    MessageShareFB();
    MessageShareFB(const MessageShareFB&) = default;

    engine::Ref<engine::Text> textTitle, textNote, textButton;

    void ShowMessageBox();
    void StartShowMessage();
    void ButtonShareClick();
    void ButtonCloseClick();
    bool isClosing() const { return closing_; }

    void OnEnable() override;
    void Update() override;

  private:
    bool closing_ = false;
};

}  // namespace Korvane::Dashvale
