#pragma once
#include <string_view>
#include <vector>

#include "engine/audio/SoundSynth.h"

namespace Korvane::Dashvale {

// Everything that tells one loop from another; MusicComposer turns it into notes.
struct SongStyle {
    float bpm = 120.0f;
    int bars = 8;  // of four beats
    // MIDI note of scale degree 1 in the melody's octave; the scale is major.
    int keyRoot = 60;
    // Scale degree (1..7) of each bar's chord root; the chord is the scale's triad on it.
    std::vector<int> chords;
    // One token per eighth note, bars split by '|': a scale degree 1..7, raised an octave by
    // each "'" and lowered by each ","; "-" holds the note before; "." is a rest.
    std::string_view melody;
    engine::Waveform leadWave = engine::Waveform::Square;
    float leadDuty = 0.25f;
    bool leadOctave = false;  // the lead doubled an octave up, for a brighter line
    float stabDuty = 0.5f;    // narrower: thinner, brighter chord stabs
    // Kick on every beat and open hats on the off-beats (a dance groove) instead of a
    // syncopated pop pattern.
    bool fourOnTheFloor = false;
    bool sixteenthHats = false;
    bool arpeggio = false;    // a sparkling sixteenth-note run over the chords
    bool octaveBass = false;  // bass jumping octaves instead of root-fifth
};

}  // namespace Korvane::Dashvale
