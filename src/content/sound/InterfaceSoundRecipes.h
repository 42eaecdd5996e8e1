#pragma once
#include <span>

#include "content/sound/SoundRecipe.h"

namespace Korvane::Dashvale {

// The menus' and dialogs' sounds: button clicks, tap to play, the mystery box, dialogs opening
// and the bonus banner.
class InterfaceSoundRecipes {
  public:
    static std::span<const SoundRecipe> List();
};

}  // namespace Korvane::Dashvale
