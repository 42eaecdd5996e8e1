#pragma once
#include <span>
#include <string_view>

#include "content/models/CharacterLook.h"

namespace Korvane::Dashvale {

// The cast: the seven playable characters in shop order ("001" first, free and owned from the
// start) and the chaser.
class CharacterCatalog {
  public:
    static std::span<const CharacterLook> Heroes();
    // Null when no character has the code.
    static const CharacterLook* Hero(std::string_view code);
    static const CharacterLook& Chaser();
};

}  // namespace Korvane::Dashvale
