#pragma once
#include <string_view>

#include "content/sound/ToneScript.h"

namespace Korvane::Dashvale {

enum class SoundKind : unsigned char { Effect, Music };

// How one of the game's sounds is made. `name` is what the game asks for; `clipName` is the
// name the clip carries, which some game rules read (the coin sound must be "EatCoin").
struct SoundRecipe {
    std::string_view name;
    std::string_view clipName;
    SoundKind kind = SoundKind::Effect;
    // Peak the finished clip is scaled to, at most -3 dBFS (ToneScript::kMaxPeak): frequent or
    // small sounds sit lower so a busy run does not tire the ear, music sits under the effects.
    float level = 0.8f;
    void (*compose)(ToneScript& script) = nullptr;
};

}  // namespace Korvane::Dashvale
