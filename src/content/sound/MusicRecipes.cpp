/*
 * Fills in a SongStyle for each of two loops and passes it to a temporary MusicComposer, which
 * writes the notes into the caller's ToneScript. List gives a view of a constant table that names
 * the two functions, so a loop is composed when its function is called, from a style built afresh
 * each time.
 */
#include "content/sound/MusicRecipes.h"

#include <array>

#include "content/sound/MusicComposer.h"

namespace Korvane::Dashvale {
namespace {

// D major at 128 beats a minute: eight bars, 15 s.
SongStyle MenuStyle() {
    SongStyle style;
    style.bpm = 128.0f;
    style.bars = 8;
    style.keyRoot = 62;
    style.chords = {1, 5, 6, 4, 1, 5, 4, 5};
    // Eight marks between bar signs, one per eighth note, make the 64 that eight bars need. A
    // change to bars needs a melody to match, and a miscount shows only in Compose's log line.
    style.melody =
        "1' - 5 - 3 5 6 5 | 7 - 5 - 2 - . 5 | 6 - 1' - 3' - 2' 1' | 1' - 6 - 4 - 5 6 |"
        "1' - 5 - 3 5 6 5 | 7 - 2' - 5' - 4' 2' | 3' - 1' - 6 - 1' 2' | 2' - 7 - 5 - 6 7";
    style.leadWave = engine::Waveform::Square;
    style.leadDuty = 0.25f;
    return style;
}

// A major at 160 beats a minute: eight bars, 12 s, four on the floor with a sparkling arpeggio.
SongStyle BonusStyle() {
    SongStyle style;
    style.bpm = 160.0f;
    style.bars = 8;
    style.keyRoot = 69;
    style.chords = {1, 4, 6, 5, 1, 4, 5, 5};
    style.melody =
        "3 5 1' 5 3' - 2' 1' | 1' - 6 - 4 6 1' - | 3' - 1' 6 3 6 1' 3' | 2' - 7 - 5 - 7 - |"
        "3 5 1' 5 3' - 2' 1' | 4' - 3' 2' 1' - 6 - | 5 7 2' 7 5' - 4' 2' | 2' - 7 - 5 - 4 2";
    style.leadWave = engine::Waveform::Square;
    style.leadDuty = 0.5f;
    style.leadOctave = true;
    style.stabDuty = 0.25f;
    style.fourOnTheFloor = true;
    style.sixteenthHats = true;
    style.arpeggio = true;
    style.octaveBass = true;
    return style;
}

void Menu(ToneScript& script) {
    MusicComposer(MenuStyle()).Compose(script);
}

void Bonus(ToneScript& script) {
    MusicComposer(BonusStyle()).Compose(script);
}

constexpr std::array kRecipes{
    SoundRecipe{"audioBackgrond", "audioBackgrond", SoundKind::Music, 0.54f, Menu},
    SoundRecipe{"audioRoadBonus", "audioRoadBonus", SoundKind::Music, 0.54f, Bonus},
};

}  // namespace

std::span<const SoundRecipe> MusicRecipes::List() {
    return kRecipes;
}

}  // namespace Korvane::Dashvale
