#pragma once
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "game/SetupItemBody.h"

namespace Korvane::Dashvale {

// On a model template that is attached to the hero (board, shoes, magnet, jetpack, hoverbike):
// one SetupItemBody per character body.
class ItemAddHero : public engine::Component {
  public:
    ItemAddHero() = default;
    ItemAddHero(const ItemAddHero&) = default;

    std::vector<SetupItemBody> setupItem;

    // The entry for `codeBody`, or null.
    const SetupItemBody* Find(std::string_view codeBody) const;
};

}  // namespace Korvane::Dashvale
