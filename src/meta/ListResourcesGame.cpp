/*
 * Installs the scene's font lists in AllLanguages, labels the waiting text, and serves flag icons
 * by language index.
 */
#include "meta/ListResourcesGame.h"

#include "engine/ui/FontLibrary.h"
#include "meta/AllLanguages.h"
#include "meta/Modules.h"

namespace Korvane::Dashvale {

void ListResourcesGame::Awake() {
    if (!listFontLangA.empty()) AllLanguages::listFontLangA.Assign(listFontLangA);
    if (!listFontLangB.empty()) AllLanguages::listFontLangB.Assign(listFontLangB);
    if (engine::Text* label = textWaitMoment.get()) {
        label->text = AllLanguages::menuWaitMoment[Modules::indexLanguage];
        label->font = engine::FontLibrary::Instance().Default();
    }
}

const engine::Sprite& ListResourcesGame::IconLanguage(int language) const {
    // Static because the function returns a reference, which must stay valid after the call; an
    // index outside the icon list ends here.
    static const engine::Sprite none;
    if (language < 0 || language >= static_cast<int>(listIconLang.size())) return none;
    return listIconLang[static_cast<size_t>(language)];
}

}  // namespace Korvane::Dashvale
