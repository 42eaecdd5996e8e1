/*
 * Looks up the text and font for the current language and writes them into the Text component
 * beside it.
 */
#include "content/scenes/LocalizedLabel.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "meta/AllLanguages.h"
#include "meta/LanguageFont.h"
#include "meta/Modules.h"

namespace Korvane::Dashvale {

LocalizedLabel::LocalizedLabel() {
    // Registered by name so that the language change can reach it as a message.
    RegisterMethod("SetTextLanguage", &LocalizedLabel::SetTextLanguage);
}

void LocalizedLabel::OnEnable() {
    SetTextLanguage();
}

void LocalizedLabel::SetTextLanguage() {
    auto* label = GetComponent<engine::Text>();
    // Without a Text component there is nothing to refresh.
    if (!label) return;
    const int language = Modules::indexLanguage;
    if (!key.empty())
        label->text = item >= 0 ? AllLanguages::Get(key, item, language) : AllLanguages::Get(key, language);
    label->font = notes ? LanguageFont::B(language) : LanguageFont::A(language);
}

}  // namespace Korvane::Dashvale
