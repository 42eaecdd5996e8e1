#pragma once
#include <vector>

#include "engine/ui/Sprite.h"

namespace Korvane::Dashvale {

// The flag icon of each language of the picker, in AllLanguages' language order, drawn in code
// (48 × 32 pixels, smoothed edges).
class LanguageIcons {
  public:
    LanguageIcons() = delete;

    static constexpr int kWidth = 48;
    static constexpr int kHeight = 32;

    static const std::vector<engine::Sprite>& All();
};

}  // namespace Korvane::Dashvale
