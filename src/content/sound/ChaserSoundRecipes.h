#pragma once
#include <span>

#include "content/sound/SoundRecipe.h"

namespace Korvane::Dashvale {

// The chaser's voice: the whistle that starts the chase, the shout when he closes in and the
// fading whistle when he falls behind.
class ChaserSoundRecipes {
  public:
    static std::span<const SoundRecipe> List();
};

}  // namespace Korvane::Dashvale
