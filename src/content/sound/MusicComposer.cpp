/*
 * Writes a looping song into a ToneScript from a SongStyle: key, chord list, melody text and a few
 * switches. Compose parses the melody first and gives up before touching the script if the text is
 * wrong, then sets the length and lets each part add its tones. The parts do not depend on one
 * another; they agree because all count time from the loop's start in the same beats and eighths,
 * four beats to a bar. Drums, bass, harmony and arpeggio are generated per bar, and only the lead
 * follows the melody text.
 */
#include "content/sound/MusicComposer.h"

#include <string>
#include <utility>

#include "engine/core/Log.h"

namespace Korvane::Dashvale {
namespace {

using engine::Waveform;

// Semitones above the key's root for scale degrees 1 to 7.
constexpr std::array<int, 7> kMajorScale{0, 2, 4, 5, 7, 9, 11};
constexpr int kSlotsPerBar = 8;

float Note(int midi) {
    return engine::SoundSynth::NoteFrequency(midi);
}

// Division that rounds down for a positive `b`, where C++ rounds towards zero. FloorDiv(-1, 7) is
// -1 and FloorDiv(-8, 7) is -2, which lets degrees below the root fall into the octave beneath.
int FloorDiv(int a, int b) {
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}

// Brings a note into the octave starting at `low`.
int IntoOctave(int midi, int low) {
    // The result lies in low to low + 11. The second `+ 12) % 12` is there because % keeps the
    // sign: for 60 and low 67, -7 % 12 is -7, which becomes 5 and gives 72.
    return low + ((midi - low) % 12 + 12) % 12;
}

}  // namespace

MusicComposer::MusicComposer(SongStyle style) : style_(std::move(style)) {}

float MusicComposer::LoopSeconds() const {
    return static_cast<float>(style_.bars * 4) * Beat();
}

// Degrees count from 1 and may leave the range 1 to 7. Degree 8 has index 7, so octave 1 and scale
// step 0: the root 12 semitones up. Degree 0 has index -1, so octave -1 and step 6: one semitone
// below the root.
int MusicComposer::Degree(int degree) const {
    int index = degree - 1;
    int octave = FloorDiv(index, 7);
    return style_.keyRoot + 12 * octave + kMajorScale[static_cast<size_t>(index - 7 * octave)];
}

// Stacks degrees root, +2 and +4, then folds each note separately into the octave from `low`, so
// the order by pitch can change. With key root 60 and low 53, chord 1 gives 60, 64, 55. Element 0
// is still the chord's root, which Bass and Arpeggio rely on. The list repeats when there are more
// bars than chords, and an empty list means chord 1 throughout.
std::array<int, 3> MusicComposer::Chord(int bar, int low) const {
    int root = style_.chords.empty() ? 1 : style_.chords[static_cast<size_t>(bar) % style_.chords.size()];
    return {IntoOctave(Degree(root), low), IntoOctave(Degree(root + 2), low),
            IntoOctave(Degree(root + 4), low)};
}

// One pass over the text, where `slot` counts eighth notes from the loop's start. Notes, rests and
// holds each take one slot; spaces and bar lines take none and are not checked against the count.
// On failure `notes` may be partly filled, so the caller must discard it.
bool MusicComposer::ParseMelody(std::vector<MelodyNote>& notes) const {
    int slot = 0;
    size_t i = 0;
    const std::string_view text = style_.melody;
    while (i < text.size()) {
        char c = text[i];
        if (c == ' ' || c == '|') {
            ++i;
        } else if (c == '.') {
            ++slot;
            ++i;
        } else if (c == '-') {
            // A hold lengthens the last note only if that note ends exactly here. In "5-.-" the
            // first hold makes the 5 two slots long; the second follows a rest, so it only passes
            // a silent slot.
            if (!notes.empty() && notes.back().slot + notes.back().length == slot) ++notes.back().length;
            ++slot;
            ++i;
        } else if (c >= '1' && c <= '7') {
            int degree = c - '0';
            // Each mark after a digit moves it 7 degrees, one octave: "1'" becomes degree 8 and
            // "7," degree 0. The loop also steps past the digit itself, so this branch needs no
            // further ++i.
            for (++i; i < text.size() && (text[i] == '\'' || text[i] == ','); ++i)
                degree += text[i] == '\'' ? 7 : -7;
            notes.push_back({slot, 1, Degree(degree)});
            ++slot;
        } else {
            engine::Log::Error("MusicComposer: unknown melody token '" + std::string(1, c) + "'");
            return false;
        }
    }
    // The melody must fill the bars exactly, for example 32 slots for 4 bars, or the lead would no
    // longer match the loop made by the other parts.
    if (slot != style_.bars * kSlotsPerBar) {
        engine::Log::Error("MusicComposer: the melody has " + std::to_string(slot) +
                           " eighth notes, the bars " + std::to_string(style_.bars * kSlotsPerBar));
        return false;
    }
    return true;
}

bool MusicComposer::Compose(ToneScript& script) const {
    std::vector<MelodyNote> melody;
    if (!ParseMelody(melody)) return false;
    script.SetLength(LoopSeconds());
    Drums(script);
    Bass(script);
    Harmony(script);
    if (style_.arpeggio) Arpeggio(script);
    Lead(script, melody);
    return true;
}

// --- drums --------------------------------------------------------------------------------

void MusicComposer::Kick(ToneScript& s, float at, float volume) const {
    s.Add(at, {.wave = Waveform::Sine,
               .frequency = 160,
               .endFrequency = 45,
               .duration = 0.18f,
               .volume = volume,
               .envelope = {0.002f, 0.15f, 0.0f, 0.02f}});
    // The beater's click: what a phone speaker, deaf to the low thump, still plays.
    s.Add(at, {.wave = Waveform::Triangle,
               .frequency = 1200,
               .endFrequency = 200,
               .duration = 0.012f,
               .volume = volume * 0.2f,
               .envelope = {0.002f, 0.006f, 0.2f, 0.004f}});
}

// Noise gives the rattle and a short falling triangle the drum's body. Both scale with `volume`,
// so the fill's quieter strokes keep the same character.
void MusicComposer::Snare(ToneScript& s, float at, float volume) const {
    s.Add(at, {.wave = Waveform::Noise,
               .frequency = 5000,
               .duration = 0.15f,
               .volume = volume,
               .envelope = {0.002f, 0.12f, 0.0f, 0.02f}});
    s.Add(at, {.wave = Waveform::Triangle,
               .frequency = 220,
               .endFrequency = 160,
               .duration = 0.08f,
               .volume = volume * 0.85f,
               .envelope = {0.002f, 0.06f, 0.0f, 0.015f}});
}

void MusicComposer::Hat(ToneScript& s, float at, float volume, bool open) const {
    if (open)
        s.Add(at, {.wave = Waveform::Noise,
                   .frequency = 0,
                   .duration = 0.2f,
                   .volume = volume,
                   .envelope = {0.002f, 0.15f, 0.1f, 0.04f}});
    else
        s.Add(at, {.wave = Waveform::Noise,
                   .frequency = 0,
                   .duration = 0.04f,
                   .volume = volume,
                   .envelope = {0.002f, 0.03f, 0.0f, 0.008f}});
}

void MusicComposer::Crash(ToneScript& s, float at) const {
    s.Add(at, {.wave = Waveform::Noise,
               .frequency = 0,
               .duration = 1.2f,
               .volume = 0.12f,
               .envelope = {0.003f, 0.3f, 0.2f, 0.8f}});
}

// Lays out kick, snare and hats bar by bar, with a crash on the first of every four bars. The last
// bar differs: its fourth beat belongs to the snare fill.
void MusicComposer::Drums(ToneScript& s) const {
    const float beat = Beat();
    for (int bar = 0; bar < style_.bars; ++bar) {
        float start = static_cast<float>(bar * 4) * beat;
        bool last = bar == style_.bars - 1;
        if (bar % 4 == 0) Crash(s, start);
        if (style_.fourOnTheFloor) {
            for (int b = 0; b < 4; ++b) Kick(s, start + static_cast<float>(b) * beat, 0.6f);
        } else {
            // Without four on the floor the kick falls on beats 0, 1.5 and 2, counted from 0, with
            // the syncopated one softer. The exact float comparison works because 1.5 is the same
            // literal in both places.
            for (float b : {0.0f, 1.5f, 2.0f}) Kick(s, start + b * beat, b == 1.5f ? 0.45f : 0.6f);
        }
        Snare(s, start + beat, 0.35f);
        if (last) {
            // A fill into the loop's first bar.
            for (int n = 0; n < 4; ++n)
                Snare(s, start + (3.0f + 0.25f * static_cast<float>(n)) * beat,
                      0.2f + 0.05f * static_cast<float>(n));
        } else {
            Snare(s, start + 3.0f * beat, 0.35f);
        }
        // Hats divide the bar into 16 or 8 steps, and `offbeat` marks the step midway between two
        // beats: 2, 6, 10 and 14 of 16, or 1, 3, 5 and 7 of 8. With eighths and no four on the
        // floor, only step 7 of every second bar is open.
        int steps = style_.sixteenthHats ? 16 : 8;
        float step = 4.0f * beat / static_cast<float>(steps);
        for (int h = 0; h < steps; ++h) {
            bool offbeat = style_.sixteenthHats ? h % 4 == 2 : h % 2 == 1;
            bool open = offbeat && (style_.fourOnTheFloor || (h == steps - 1 && bar % 2 == 1));
            // Drops the last quarter of the steps, from 12 of 16 or from 6 of 8. The integer form
            // avoids comparing float times.
            if (last && h * 4 >= steps * 3) continue;  // the fill has the last beat
            Hat(s, start + static_cast<float>(h) * step, open ? 0.1f : (offbeat ? 0.14f : 0.09f), open);
        }
    }
}

// --- bass and harmony ---------------------------------------------------------------------

void MusicComposer::Bass(ToneScript& s) const {
    const float eighth = Eighth();
    // Places the chord root between 26 and 15 semitones below the key's root. For key root 60,
    // chord 1 lands on 36, and the patterns then reach up to 12 semitones higher.
    const int low = style_.keyRoot - 26;
    const std::array<int, 8> rootFifth{0, 0, 7, 12, 0, 0, 7, 12};
    const std::array<int, 8> octaves{0, 12, 0, 12, 0, 12, 0, 12};
    const auto& pattern = style_.octaveBass ? octaves : rootFifth;
    for (int bar = 0; bar < style_.bars; ++bar) {
        int root = Chord(bar, low)[0];
        for (int n = 0; n < kSlotsPerBar; ++n) {
            float at = static_cast<float>(bar * kSlotsPerBar + n) * eighth;
            float f = Note(root + pattern[static_cast<size_t>(n)]);
            // Sounding for 85% of the slot leaves a small gap, so repeated roots are heard as
            // separate strokes.
            float length = eighth * 0.85f;
            s.Add(at, {.wave = Waveform::Square,
                       .frequency = f,
                       .duration = length,
                       .volume = 0.2f,
                       .envelope = {0.003f, 0.08f, 0.6f, 0.03f},
                       .duty = 0.3f});
            s.Add(at, {.wave = Waveform::Triangle,
                       .frequency = f,
                       .duration = length,
                       .volume = 0.28f,
                       .envelope = {0.003f, 0.08f, 0.7f, 0.03f}});
        }
    }
}

void MusicComposer::Harmony(ToneScript& s) const {
    const float eighth = Eighth();
    // The octave starts 7 semitones below the key's root, which keeps the chords close together
    // from bar to bar instead of jumping with their roots.
    const int low = style_.keyRoot - 7;
    const float barLength = kSlotsPerBar * eighth;
    for (int bar = 0; bar < style_.bars; ++bar) {
        std::array<int, 3> chord = Chord(bar, low);
        float start = static_cast<float>(bar) * barLength;
        // A quiet pad holds the whole chord for the full bar, beneath the stabs.
        for (int note : chord)
            s.Add(start, {.wave = Waveform::Triangle,
                          .frequency = Note(note),
                          .duration = barLength,
                          .volume = 0.035f,
                          .envelope = {0.08f, 0.2f, 0.7f, 0.25f}});
        // Stabs on every off-beat give the bounce.
        for (int n = 1; n < kSlotsPerBar; n += 2)
            for (int note : chord)
                s.Add(start + static_cast<float>(n) * eighth, {.wave = Waveform::Square,
                                                               .frequency = Note(note),
                                                               .duration = 0.11f,
                                                               .volume = 0.045f,
                                                               .envelope = {0.003f, 0.05f, 0.4f, 0.04f},
                                                               .duty = style_.stabDuty});
    }
}

void MusicComposer::Arpeggio(ToneScript& s) const {
    const float sixteenth = Eighth() / 2.0f;
    // Exactly 12 semitones above Harmony's lower limit, so the arpeggio plays the same chord
    // layout one octave higher. Changing one limit alone breaks that match.
    const int low = style_.keyRoot + 5;
    const std::array<int, 8> order{0, 1, 2, 3, 2, 1, 0, 1};  // 3: the root an octave up
    for (int bar = 0; bar < style_.bars; ++bar) {
        std::array<int, 3> chord = Chord(bar, low);
        for (int n = 0; n < 2 * kSlotsPerBar; ++n) {
            // The eight-step order runs twice through the bar's 16 sixteenths. For chord 1 in key
            // root 60 the notes are 72, 76, 67, 84, 67, 76, 72, 76, and every fourth step is
            // louder to mark the beat.
            int pick = order[static_cast<size_t>(n) % order.size()];
            int midi = pick == 3 ? chord[0] + 12 : chord[static_cast<size_t>(pick)];
            float at = static_cast<float>(bar * 2 * kSlotsPerBar + n) * sixteenth;
            s.Add(at, {.wave = Waveform::Sine,
                       .frequency = Note(midi),
                       .duration = sixteenth * 0.9f,
                       .volume = n % 4 == 0 ? 0.07f : 0.05f,
                       .envelope = {0.002f, 0.04f, 0.3f, 0.02f}});
        }
    }
}

// --- melody -------------------------------------------------------------------------------

void MusicComposer::Lead(ToneScript& s, const std::vector<MelodyNote>& notes) const {
    const float eighth = Eighth();
    // The echo comes 1.5 eighths later, between the grid's slots: a note in slot 4 is repeated at
    // 5.5. For a note in the last slot it starts after the loop's nominal end.
    const float echo = 1.5f * eighth;
    for (const MelodyNote& n : notes) {
        float at = static_cast<float>(n.slot) * eighth;
        float length = static_cast<float>(n.length) * eighth * 0.92f;
        float f = Note(n.midi);
        // Copy 0 is the note itself and copy 1 its echo at 28% of the volume. Both layers of each
        // copy share the same vibrato, so they waver together as one instrument.
        for (int copy = 0; copy < 2; ++copy) {
            float when = at + (copy ? echo : 0.0f);
            float gain = copy ? 0.28f : 1.0f;
            s.Add(when, {.wave = style_.leadWave,
                         .frequency = f,
                         .duration = length,
                         .volume = 0.18f * gain,
                         .envelope = {0.005f, 0.08f, 0.7f, 0.06f},
                         .duty = style_.leadDuty,
                         .vibratoHz = 5.5f,
                         .vibratoDepth = 0.004f});
            // The second layer doubles the lead at the same pitch, or an octave up when the style
            // asks for it; the higher version is quieter, 0.08 against 0.12.
            s.Add(when, {.wave = Waveform::Triangle,
                         .frequency = style_.leadOctave ? 2.0f * f : f,
                         .duration = length,
                         .volume = (style_.leadOctave ? 0.08f : 0.12f) * gain,
                         .envelope = {0.005f, 0.08f, 0.7f, 0.06f},
                         .vibratoHz = 5.5f,
                         .vibratoDepth = 0.004f});
        }
    }
}

}  // namespace Korvane::Dashvale
