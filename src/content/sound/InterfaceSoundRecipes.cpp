/*
 * Composes five short interface sounds, each as a plain function that adds layered tones to a
 * ToneScript at given start times in seconds. The table at the end ties each function to its name,
 * clip name, kind and level, and List hands that table out. GameSounds calls the functions through
 * the table, so they hold no state and depend only on the script passed in. Changing a tone
 * changes the script's notes and with them the cache key.
 */
#include "content/sound/InterfaceSoundRecipes.h"

#include <array>

namespace Korvane::Dashvale {
namespace {

using engine::Tone;
using engine::Waveform;

float Note(int midi) {
    return engine::SoundSynth::NoteFrequency(midi);
}

// Two falling tones make the click. The triangle starts an octave above the sine, 2800 against
// 1400 Hz, but lasts half as long, so it colours only the attack and leaves the sine to finish
// alone.
void Button(ToneScript& s) {
    s.Add(0.0f, {.wave = Waveform::Sine,
                 .frequency = 1400,
                 .endFrequency = 900,
                 .duration = 0.06f,
                 .volume = 0.6f,
                 .envelope = {0.002f, 0.03f, 0.25f, 0.02f}});
    // At a quarter of the sine's volume this layer adds edge without being heard as a second note.
    s.Add(0.0f, {.wave = Waveform::Triangle,
                 .frequency = 2800,
                 .endFrequency = 1800,
                 .duration = 0.03f,
                 .volume = 0.15f,
                 .envelope = {0.002f, 0.015f, 0.2f, 0.01f}});
}

void TapPlay(ToneScript& s) {
    // Root, fifth and octave: 79 is 7 semitones above 72, and 84 is 12 above it. `lengths` is
    // indexed alongside, so both arrays need the same number of entries.
    const std::array<int, 3> go{72, 79, 84};
    const std::array<float, 3> lengths{0.12f, 0.12f, 0.3f};
    for (size_t i = 0; i < go.size(); ++i) {
        // Notes start at 0, 0.07 and 0.14 s while the first two last 0.12 s, so each runs 0.05 s
        // into the next and the figure sounds joined.
        float at = 0.07f * static_cast<float>(i);
        s.Add(at, {.wave = Waveform::Square,
                   .frequency = Note(go[i]),
                   .duration = lengths[i],
                   .volume = 0.2f,
                   .envelope = {0.003f, 0.05f, 0.6f, 0.06f},
                   .duty = 0.25f});
        // Doubles each note an octave higher (+12 semitones) at half the volume, for brightness.
        s.Add(at, {.wave = Waveform::Triangle,
                   .frequency = Note(go[i] + 12),
                   .duration = lengths[i],
                   .volume = 0.1f,
                   .envelope = {0.003f, 0.05f, 0.5f, 0.06f}});
    }
    // Its 0.3 s span all three note starts, so the rising noise ties the separate notes into one
    // gesture.
    s.Add(0.0f, {.wave = Waveform::Noise,
                 .frequency = 800,
                 .endFrequency = 5000,
                 .duration = 0.3f,
                 .volume = 0.15f,
                 .envelope = {0.05f, 0.1f, 0.5f, 0.12f}});
}

void OpenBox(ToneScript& s) {
    // The lid: a wooden knock and a short creak.
    s.Add(0.0f, {.wave = Waveform::Noise,
                 .frequency = 1200,
                 .duration = 0.08f,
                 .volume = 0.4f,
                 .envelope = {0.002f, 0.05f, 0.1f, 0.02f}});
    s.Add(0.0f, {.wave = Waveform::Sine,
                 .frequency = 160,
                 .endFrequency = 80,
                 .duration = 0.1f,
                 .volume = 0.4f,
                 .envelope = {0.002f, 0.06f, 0.1f, 0.03f}});
    // The creak runs from 0.02 to 0.2 s and so overlaps the first sparkle note at 0.15 s, which
    // hides the seam between the lid and what follows.
    s.Add(0.02f, {.wave = Waveform::Saw,
                  .frequency = 180,
                  .endFrequency = 260,
                  .duration = 0.18f,
                  .volume = 0.08f,
                  .envelope = {0.02f, 0.05f, 0.7f, 0.05f},
                  .vibratoHz = 25.0f,
                  .vibratoDepth = 0.1f});
    // Then what is inside: a rising sparkle settling on a major chord.
    const std::array<int, 6> rise{79, 83, 86, 91, 95, 98};
    // Six notes 0.06 s apart start between 0.15 and 0.45 s. Each lasts 0.3 s, so up to five sound
    // together and the run blurs into a chord.
    for (size_t i = 0; i < rise.size(); ++i)
        s.Add(0.15f + 0.06f * static_cast<float>(i), {.wave = Waveform::Triangle,
                                                      .frequency = Note(rise[i]),
                                                      .duration = 0.3f,
                                                      .volume = 0.2f,
                                                      .envelope = {0.003f, 0.1f, 0.4f, 0.15f}});
    // Holds the top three notes of the run. It enters at 0.55 s, while the last run note still
    // sounds until 0.75 s, so there is no gap. If the run's timing or length changes, move this
    // start with it.
    for (int note : {91, 95, 98})
        s.Add(0.55f, {.wave = Waveform::Sine,
                      .frequency = Note(note),
                      .duration = 0.55f,
                      .volume = 0.1f,
                      .envelope = {0.01f, 0.15f, 0.6f, 0.3f},
                      .vibratoHz = 5.0f,
                      .vibratoDepth = 0.004f});
    s.Add(0.15f, {.wave = Waveform::Noise,
                  .frequency = 2000,
                  .endFrequency = 7000,
                  .duration = 0.5f,
                  .volume = 0.08f,
                  .envelope = {0.1f, 0.1f, 0.6f, 0.25f}});
}

// Two notes a fifth apart, 76 and then 83, each with a quieter triangle an octave above it (88 and
// 95).
void ShowMessage(ToneScript& s) {
    s.Add(0.0f, {.wave = Waveform::Noise,
                 .frequency = 1000,
                 .endFrequency = 3000,
                 .duration = 0.12f,
                 .volume = 0.08f,
                 .envelope = {0.03f, 0.04f, 0.5f, 0.04f}});
    s.Add(0.0f, {.wave = Waveform::Sine,
                 .frequency = Note(76),
                 .duration = 0.18f,
                 .volume = 0.4f,
                 .envelope = {0.003f, 0.06f, 0.5f, 0.08f}});
    s.Add(0.0f, {.wave = Waveform::Triangle,
                 .frequency = Note(88),
                 .duration = 0.12f,
                 .volume = 0.08f,
                 .envelope = {0.003f, 0.05f, 0.4f, 0.05f}});
    // Enters at 0.08 s, before the first note's 0.18 s are over, and lasts longer, so the ear is
    // left with the higher note.
    s.Add(0.08f, {.wave = Waveform::Sine,
                  .frequency = Note(83),
                  .duration = 0.3f,
                  .volume = 0.35f,
                  .envelope = {0.003f, 0.08f, 0.45f, 0.15f}});
    s.Add(0.08f, {.wave = Waveform::Triangle,
                  .frequency = Note(95),
                  .duration = 0.2f,
                  .volume = 0.07f,
                  .envelope = {0.003f, 0.06f, 0.4f, 0.1f}});
}

// The chords are G major (67, 71, 74) and C major (72, 76, 79, 84), a step from dominant to tonic
// that sounds like an arrival. The first ends at 0.1 s and the second starts at 0.14 s; that short
// gap separates the two syllables.
void BonusText(ToneScript& s) {
    // "Ta-daa": a short pick-up chord, then the held one.
    for (int note : {67, 71, 74})
        s.Add(0.0f, {.wave = Waveform::Square,
                     .frequency = Note(note),
                     .duration = 0.1f,
                     .volume = 0.1f,
                     .envelope = {0.003f, 0.04f, 0.6f, 0.03f}});
    for (int note : {72, 76, 79, 84})
        s.Add(0.14f, {.wave = Waveform::Square,
                      .frequency = Note(note),
                      .duration = 0.5f,
                      .volume = 0.1f,
                      .envelope = {0.003f, 0.1f, 0.6f, 0.2f},
                      .vibratoHz = 6.0f,
                      .vibratoDepth = 0.006f});
    // The bass joins only the second chord, two octaves below its lowest note (48 under 72), which
    // gives the held chord its weight.
    s.Add(0.14f, {.wave = Waveform::Triangle,
                  .frequency = Note(48),
                  .duration = 0.5f,
                  .volume = 0.3f,
                  .envelope = {0.003f, 0.1f, 0.6f, 0.2f}});
    // A noise hit on the start of each chord. These times repeat the chords' own, so they must be
    // moved together.
    for (float at : {0.0f, 0.14f})
        s.Add(at, {.wave = Waveform::Noise,
                   .frequency = 5000,
                   .duration = 0.1f,
                   .volume = 0.2f,
                   .envelope = {0.002f, 0.06f, 0.1f, 0.03f}});
}

// The first string is the name GameSounds looks up, and it also seeds the sound's noise, so
// renaming an entry changes its noise as well as breaking lookups by the old name.
constexpr std::array kRecipes{
    SoundRecipe{"audioButton", "audioButton", SoundKind::Effect, 0.43f, Button},
    SoundRecipe{"audioTapPlay", "audioTapPlay", SoundKind::Effect, 0.58f, TapPlay},
    SoundRecipe{"audioOpenBox", "audioOpenBox", SoundKind::Effect, 0.62f, OpenBox},
    SoundRecipe{"audioShowMessage", "audioShowMessage", SoundKind::Effect, 0.47f, ShowMessage},
    SoundRecipe{"audioBonusText", "audioBonusText", SoundKind::Effect, 0.62f, BonusText},
};

}  // namespace

// The span points at a table with static storage, so it stays valid for the whole run of the
// program.
std::span<const SoundRecipe> InterfaceSoundRecipes::List() {
    return kRecipes;
}

}  // namespace Korvane::Dashvale
