#pragma once
#include "engine/core/Component.h"

namespace Korvane::Dashvale {

// The close button of the first-crash bonus dialog: the run ends once the bonus was seen.
class MessageBonusFirst : public engine::Component {
  public:
    MessageBonusFirst();
    MessageBonusFirst(const MessageBonusFirst&) = default;

    void ButtonCloseBox();
};

}  // namespace Korvane::Dashvale
