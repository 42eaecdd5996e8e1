#pragma once
#include "engine/core/Component.h"

namespace Korvane::Dashvale {

// A dialog that stays in the scene: Open shows it and sets "TriOpen"; Close sets "TriClose"
// (its closing animation hides it) and clicks. The back key closes it while it is in front.
// The dialogs whose contents come later use it as they are.
class UiDialog : public engine::Component {
  public:
    UiDialog();
    UiDialog(const UiDialog&) = default;

    void Open();
    void Close();
    bool isShown() const;
    bool isClosing() const { return closing_; }

    void OnEnable() override;
    void Update() override;

  private:
    bool closing_ = false;
};

}  // namespace Korvane::Dashvale
