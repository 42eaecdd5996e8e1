#pragma once
#include "engine/core/Component.h"

namespace Korvane::Dashvale {

// On a dialog's panel, for its animations: the opening clip starts with PlayAudioShow and the
// closing clip ends with DeactiveBox.
class DeactiveMessageBox : public engine::Component {
  public:
    DeactiveMessageBox();
    DeactiveMessageBox(const DeactiveMessageBox&) = default;

    void DeactiveBox();
    void PlayAudioShow();
};

}  // namespace Korvane::Dashvale
