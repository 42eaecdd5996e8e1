/*
 * Turns a click on the object's button into a ChangeLanguage call on the picker, passing this
 * entry's index; an entry without a picker logs an error instead.
 */
#include "meta/ButtonLanguage.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "meta/MessageListLanguage.h"

namespace Korvane::Dashvale {

ButtonLanguage::ButtonLanguage() {
    RegisterMethod("ClickButton", &ButtonLanguage::ClickButton);
}

void ButtonLanguage::Awake() {
    if (auto* button = GetComponent<engine::Button>())
        button->onClick.AddListener([self = engine::Ref<ButtonLanguage>(this)] {
            if (ButtonLanguage* entry = self.get()) entry->ClickButton();
        });
}

void ButtonLanguage::ClickButton() {
    if (MessageListLanguage* picker = listLanguageBox.get())
        picker->ChangeLanguage(indexLang);
    else
        engine::Log::Error("ButtonLanguage: the entry of language " + std::to_string(indexLang) +
                           " has no picker");
}

}  // namespace Korvane::Dashvale
