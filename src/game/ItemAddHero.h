#pragma once
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "game/SetupItemBody.h"

namespace Korvane::Dashvale {

// On a model template that is attached to the hero (board, shoes, magnet, jetpack, hoverbike):
// one SetupItemBody per character body.
class ItemAddHero : public engine::Component {
  public:
    ItemAddHero() = default;
    ItemAddHero(const ItemAddHero&) = default;

    std::vector<SetupItemBody> setupItem;
    // On a model attached to the hero: the template it was made from (compared, never followed),
    // so that a removed model kept for the next attachment is only taken for the same one.
    const engine::GameObject* madeFrom = nullptr;

    // The entry for `codeBody`, or null.
    const SetupItemBody* Find(std::string_view codeBody) const;
};

}  // namespace Korvane::Dashvale
