/*
 * On waking, assigns both lists whole, replacing what Modules held before.
 */
#include "meta/ListCharacterUse.h"

#include "meta/Modules.h"

namespace Korvane::Dashvale {

void ListCharacterUse::Awake() {
    Modules::listHeroUse = listHero;
    Modules::listSkisUse = listSkis;
}

}  // namespace Korvane::Dashvale
