#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

namespace Korvane::Dashvale {

// The scene's language resources: one flag icon per language and the two font lists, which it
// hands to AllLanguages when it is created. Modules.listResources holds its object, which is
// where the language picker takes the icons from.
class ListResourcesGame : public engine::Component {
  public:
    ListResourcesGame() = default;
    ListResourcesGame(const ListResourcesGame&) = default;

    std::vector<engine::Sprite> listIconLang;
    // Font names per language; an empty list (or entry) keeps AllLanguages' own font.
    std::vector<std::string> listFontLangA;
    std::vector<std::string> listFontLangB;
    // Shows menuWaitMoment, in the built-in font.
    engine::Ref<engine::Text> textWaitMoment;

    // Before the labels of the scene start, so they take the scene's fonts at once.
    void Awake() override;

    // The icon of a language (an empty sprite when the scene has none).
    const engine::Sprite& IconLanguage(int language) const;
};

}  // namespace Korvane::Dashvale
