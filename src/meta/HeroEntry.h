#pragma once
#include <string>

#include "engine/ui/Sprite.h"

namespace Korvane::Dashvale {

// A playable character as the character page sells it: its code, where gear sits on its body,
// its price, its description row and an optional sale badge.
struct HeroEntry {
    std::string idHero = "001";
    std::string codeBody = "N01";
    float costHero = 10000.0f;
    int noteHero = 0;
    engine::Sprite iconSale;
};

// A hoverboard as the character page sells it.
struct SkisEntry {
    std::string idSkis = "001";
    float costSkis = 10000.0f;
    int noteSkis = 0;
    engine::Sprite iconSale;
};

}  // namespace Korvane::Dashvale
