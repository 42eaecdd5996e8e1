#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "meta/HeroEntry.h"

namespace Korvane::Dashvale {

// Holds the scene's characters and hoverboards in shop order and hands them to Modules
// (listHeroUse, listSkisUse) when it wakes.
class ListCharacterUse : public engine::Component {
  public:
    ListCharacterUse() = default;
    ListCharacterUse(const ListCharacterUse&) = default;

    std::vector<HeroEntry> listHero;
    std::vector<SkisEntry> listSkis;

    void Awake() override;
};

}  // namespace Korvane::Dashvale
