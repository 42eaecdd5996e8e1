/*
 * Searches the setups in order, so the first of two equal codes wins.
 */
#include "game/ItemAddHero.h"

namespace Korvane::Dashvale {

const SetupItemBody* ItemAddHero::Find(std::string_view codeBody) const {
    for (const SetupItemBody& entry : setupItem)
        if (entry.codeBody == codeBody) return &entry;
    return nullptr;
}

}  // namespace Korvane::Dashvale
