#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Korvane::Dashvale {

class MessageListLanguage;

// Developer keys of the main scene: F2 opens the language picker from any page.
class DebugKeys : public engine::Component {
  public:
    DebugKeys() = default;
    DebugKeys(const DebugKeys&) = default;

    engine::Ref<MessageListLanguage> listLanguage;

    void Update() override;
};

}  // namespace Korvane::Dashvale
