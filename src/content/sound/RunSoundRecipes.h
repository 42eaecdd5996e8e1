#pragma once
#include <span>

#include "content/sound/SoundRecipe.h"

namespace Korvane::Dashvale {

// The sounds of the run itself: the hero's moves, knocks and crashes, power-ups, pick-ups and
// the trains' horn.
class RunSoundRecipes {
  public:
    static std::span<const SoundRecipe> List();
};

}  // namespace Korvane::Dashvale
