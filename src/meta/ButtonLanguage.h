#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Korvane::Dashvale {

class MessageListLanguage;

// One entry of the language picker: its button picks the language `indexLang`.
class ButtonLanguage : public engine::Component {
  public:
    ButtonLanguage();
    ButtonLanguage(const ButtonLanguage&) = default;

    int indexLang = 0;
    engine::Ref<MessageListLanguage> listLanguageBox;

    // Listens to the button of its object. The picker's template is never shown, so only the
    // entries copied from it listen.
    void Awake() override;
    void ClickButton();
};

}  // namespace Korvane::Dashvale
