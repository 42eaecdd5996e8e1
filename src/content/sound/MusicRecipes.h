#pragma once
#include <span>

#include "content/sound/SoundRecipe.h"

namespace Korvane::Dashvale {

// The two music loops: the menu's and the brighter, faster one of the bonus road.
class MusicRecipes {
  public:
    static std::span<const SoundRecipe> List();
};

}  // namespace Korvane::Dashvale
