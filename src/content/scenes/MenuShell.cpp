/*
 * Keeps the menu's labels, flag and counters in step with the values in Modules, and passes taps
 * on to the main page or the language picker. OnEnable and CallStart refresh everything; after
 * that Update polls just the two counts, so a new language shows here when SetTextLanguage runs
 * again. Each scene link is checked at its use, so an unset one skips its own step and leaves the
 * others working.
 */
#include "content/scenes/MenuShell.h"

#include <string>

#include "engine/core/Log.h"
#include "game/PageMainGame.h"
#include "meta/AllLanguages.h"
#include "meta/LanguageFont.h"
#include "meta/ListResourcesGame.h"
#include "meta/MessageListLanguage.h"
#include "meta/Modules.h"

namespace Korvane::Dashvale {

MenuShell::MenuShell() {
    RegisterMethod("CallStart", &MenuShell::CallStart);
    RegisterMethod("SetTextLanguage", &MenuShell::SetTextLanguage);
    RegisterMethod("ClickPlayGame", &MenuShell::ClickPlayGame);
    RegisterMethod("ClickLanguage", &MenuShell::ClickLanguage);
}

void MenuShell::OnEnable() {
    SetTextLanguage();
    RefreshCounts();
}

void MenuShell::CallStart() {
    if (engine::GameObject* layer = menuLayer.get()) layer->SetActive(true);
    SetTextLanguage();
    RefreshCounts();
}

void MenuShell::SetTextLanguage() {
    // Used unchecked as an index below, so it must already be a valid position in listLanguage; a
    // negative value would turn into a huge one in the cast.
    const int language = Modules::indexLanguage;
    if (engine::Text* label = textLanguage.get()) {
        label->text = AllLanguages::listLanguage[static_cast<size_t>(language)];
        label->font = LanguageFont::A(language);
    }
    if (engine::Image* flag = imageLanguage.get()) {
        const engine::GameObject* resources = Modules::listResources.get();
        if (const auto* list = resources ? resources->GetComponent<ListResourcesGame>() : nullptr)
            flag->sprite = list->IconLanguage(language);
    }
    // The counters are numbers, but their font follows the language like every label.
    for (engine::Text* counter : {textKeys.get(), textSkis.get()})
        if (counter) counter->font = LanguageFont::A(language);
}

void MenuShell::ClickPlayGame() {
    engine::Component* input = Modules::pageMainGame.get();
    if (auto* page = input ? input->gameObject()->GetComponent<PageMainGame>() : nullptr)
        page->ClickPlayGame(true);
    else
        engine::Log::Error("MenuShell: there is no main page to start a run");
}

void MenuShell::ClickLanguage() {
    if (MessageListLanguage* picker = listLanguage.get())
        picker->OpenListLanguage();
    else
        engine::Log::Error("MenuShell: there is no language picker to open");
}

void MenuShell::Update() {
    RefreshCounts();
}

// The shown values start at -1, so the first pass writes even a count of 0. They are stored only
// along with a label, so a label linked later still gets its number on the next Update.
void MenuShell::RefreshCounts() {
    // Only a changed count is formatted again: a steady menu writes nothing.
    if (engine::Text* keys = textKeys.get(); keys && shownKeys_ != Modules::totalKey) {
        shownKeys_ = Modules::totalKey;
        keys->text = std::to_string(shownKeys_);
    }
    if (engine::Text* skis = textSkis.get(); skis && shownSkis_ != Modules::totalSkis) {
        shownSkis_ = Modules::totalSkis;
        skis->text = std::to_string(shownSkis_);
    }
}

}  // namespace Korvane::Dashvale
