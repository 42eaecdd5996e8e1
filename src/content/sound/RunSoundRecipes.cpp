/*
 * Builds short sound effects by layering synthesised tones. A recipe function adds tones to the
 * caller's ToneScript, each with its own start time in seconds: tones that start together fuse
 * into one sound, and later ones follow as notes or echoes of the event. Timing comes from those
 * start times and not from the order of the Add calls. The recipes share no changing state, so
 * they can run in any order and a repeated call adds the same tones again. Callers reach them
 * through the constant table at the end, which List exposes.
 */
#include "content/sound/RunSoundRecipes.h"

#include <array>
#include <cstdint>

namespace Korvane::Dashvale {
namespace {

using engine::Envelope;
using engine::Tone;
using engine::Waveform;

// Takes MIDI note numbers, where one step is a semitone and twelve are an octave: Note(96) sounds
// an octave above Note(84). Recipes use it where tones must be in tune with each other and plain
// hertz elsewhere.
float Note(int midi) {
    return engine::SoundSynth::NoteFrequency(midi);
}

// A throw of the dice that is the same on every run and leaves the game's random sequence alone.
class Dice {
  public:
    // The seed must not be zero: shifts and exclusive-ors of zero give zero, so Next would return
    // low on every call.
    explicit Dice(uint32_t seed) : state_(seed) {}
    float Next(float low, float high) {
        // One xorshift step. The three shifts belong together and work on an unsigned 32-bit
        // value, where bits pushed off the top are simply dropped. Changing a shift or the type
        // changes the whole sequence, and with it the sound built from it.
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        // The remainder runs from 0 to 9999 and is divided by 9999, so both low and high can come
        // up. A remainder of 9840 with the range 0 to 0.02 gives about 0.0197.
        return low + (high - low) * static_cast<float>(state_ % 10000u) / 9999.0f;
    }

  private:
    // Moves on with each call to Next, so a result depends on how many draws came before it.
    uint32_t state_;
};

// --- moves --------------------------------------------------------------------------------

void SwipeMove(ToneScript& s) {
    // The noise swells over 0.06 s, slower than in the other two swipes, which makes a soft whoosh
    // and not a hit. The envelope's times, 0.06 + 0.06 + 0.08, use up the whole 0.2 s, so a
    // shorter duration needs shorter times too.
    s.Add(0.0f, {.wave = Waveform::Noise,
                 .frequency = 700,
                 .endFrequency = 3200,
                 .duration = 0.2f,
                 .volume = 0.6f,
                 .envelope = {0.06f, 0.06f, 0.6f, 0.08f}});
    // A quiet rising sine, a quarter of the noise's volume, gives the whoosh a hint of pitch.
    s.Add(0.0f, {.wave = Waveform::Sine,
                 .frequency = 380,
                 .endFrequency = 620,
                 .duration = 0.16f,
                 .volume = 0.15f,
                 .envelope = {0.02f, 0.05f, 0.5f, 0.06f}});
}

// All three layers rise, to go with the upward move. The noise lasts 0.22 s against 0.16 s for the
// two pitched layers, so the sound ends on air and not on a note.
void SwipeUp(ToneScript& s) {
    s.Add(0.0f, {.wave = Waveform::Noise,
                 .frequency = 900,
                 .endFrequency = 4000,
                 .duration = 0.22f,
                 .volume = 0.35f,
                 .envelope = {0.03f, 0.08f, 0.5f, 0.08f}});
    // Named initialisers must keep the order in which Tone declares its fields, so duty comes
    // after envelope. A field left out takes its default.
    s.Add(0.0f, {.wave = Waveform::Square,
                 .frequency = 260,
                 .endFrequency = 780,
                 .duration = 0.16f,
                 .volume = 0.22f,
                 .envelope = {0.004f, 0.06f, 0.6f, 0.05f},
                 .duty = 0.3f});
    // Both ends are twice those of the square and the duration is the same, so the two layers stay
    // an octave apart all the way up. Change one sweep and the other has to follow.
    s.Add(0.0f, {.wave = Waveform::Sine,
                 .frequency = 520,
                 .endFrequency = 1560,
                 .duration = 0.16f,
                 .volume = 0.2f,
                 .envelope = {0.004f, 0.06f, 0.6f, 0.05f}});
}

// The mirror of SwipeUp: noise and triangle both fall, and a low thud closes the move.
void SwipeDown(ToneScript& s) {
    s.Add(0.0f, {.wave = Waveform::Noise,
                 .frequency = 3500,
                 .endFrequency = 500,
                 .duration = 0.26f,
                 .volume = 0.5f,
                 .envelope = {0.01f, 0.1f, 0.6f, 0.1f}});
    s.Add(0.0f, {.wave = Waveform::Triangle,
                 .frequency = 600,
                 .endFrequency = 160,
                 .duration = 0.2f,
                 .volume = 0.3f,
                 .envelope = {0.005f, 0.08f, 0.5f, 0.08f}});
    // Enters at 0.12 s, while the triangle is still falling until 0.2 s, so the dive runs into its
    // landing without a gap.
    s.Add(0.12f, {.wave = Waveform::Sine,
                  .frequency = 140,
                  .endFrequency = 60,
                  .duration = 0.1f,
                  .volume = 0.35f,
                  .envelope = {0.003f, 0.06f, 0.2f, 0.03f}});
}

// --- knocks and crashes ----------------------------------------------------------------------

void Collider(ToneScript& s) {
    // The body of the knock: a fast drop in pitch is heard as a thump. The sustain level of 0 lets
    // it die away at once where a held level would turn it into a note.
    s.Add(0.0f, {.wave = Waveform::Sine,
                 .frequency = 190,
                 .endFrequency = 70,
                 .duration = 0.14f,
                 .volume = 0.7f,
                 .envelope = {0.002f, 0.1f, 0.0f, 0.03f}});
    // Gives the knock its hard edge. It is over at 0.09 s, before the thump ends at 0.14 s, so the
    // low part is what lingers.
    s.Add(0.0f, {.wave = Waveform::Noise,
                 .frequency = 1500,
                 .endFrequency = 400,
                 .duration = 0.09f,
                 .volume = 0.5f,
                 .envelope = {0.002f, 0.06f, 0.0f, 0.02f}});
    s.Add(0.0f, {.wave = Waveform::Square,
                 .frequency = 120,
                 .endFrequency = 90,
                 .duration = 0.08f,
                 .volume = 0.15f,
                 .envelope = {0.002f, 0.05f, 0.2f, 0.02f},
                 .duty = 0.4f});
}

// Stacks a crack, a long rumble, a deep boom and ringing metal at time zero, then drops three
// pieces of debris into the tail.
void ColliderDie(ToneScript& s) {
    s.Add(0.0f, {.wave = Waveform::Noise,
                 .frequency = 0,
                 .duration = 0.05f,
                 .volume = 0.6f,
                 .envelope = {0.002f, 0.03f, 0.2f, 0.015f}});
    // The longest layer, so it sets the length of the crash at 0.7 s. The last piece of debris
    // ends at 0.42 + 0.06 = 0.48 s, well inside it.
    s.Add(0.0f, {.wave = Waveform::Noise,
                 .frequency = 2500,
                 .endFrequency = 250,
                 .duration = 0.7f,
                 .volume = 0.6f,
                 .envelope = {0.003f, 0.25f, 0.3f, 0.35f}});
    // Falls to 38 Hz, which small speakers barely reproduce, so on them the noise layers have to
    // carry the weight of the crash.
    s.Add(0.0f, {.wave = Waveform::Sine,
                 .frequency = 130,
                 .endFrequency = 38,
                 .duration = 0.45f,
                 .volume = 0.8f,
                 .envelope = {0.002f, 0.3f, 0.2f, 0.12f}});
    // Struck sheet metal: a few partials that do not fit one harmonic series.
    s.Add(0.0f, {.wave = Waveform::Square,
                 .frequency = 311,
                 .duration = 0.25f,
                 .volume = 0.12f,
                 .envelope = {0.002f, 0.15f, 0.0f, 0.05f}});
    // Sags from 467 to 455 Hz, a little under half a semitone, so the ring bends slightly as it
    // fades.
    s.Add(0.0f, {.wave = Waveform::Triangle,
                 .frequency = 467,
                 .endFrequency = 455,
                 .duration = 0.35f,
                 .volume = 0.15f,
                 .envelope = {0.002f, 0.2f, 0.1f, 0.1f}});
    s.Add(0.0f, {.wave = Waveform::Sine,
                 .frequency = 1245,
                 .duration = 0.4f,
                 .volume = 0.08f,
                 .envelope = {0.002f, 0.25f, 0.1f, 0.12f}});
    // Debris settling.
    const std::array<float, 3> debris{0.18f, 0.3f, 0.42f};
    // Each piece is a noise tick and a low knock at the same moment, which are heard as one object
    // hitting the ground.
    for (size_t i = 0; i < debris.size(); ++i) {
        // Gives 1.0, 0.7 and 0.4, so the ticks have volumes 0.25, 0.175 and 0.1. A fourth piece
        // would get 0.1, but a fifth would go negative, so a longer list needs a gentler slope.
        float fade = 1.0f - 0.3f * static_cast<float>(i);
        s.Add(debris[i], {.wave = Waveform::Noise,
                          .frequency = 3000,
                          .duration = 0.06f,
                          .volume = 0.25f * fade,
                          .envelope = {0.002f, 0.04f, 0.0f, 0.015f}});
        s.Add(debris[i], {.wave = Waveform::Sine,
                          .frequency = 200,
                          .endFrequency = 120,
                          .duration = 0.06f,
                          .volume = 0.2f * fade,
                          .envelope = {0.002f, 0.04f, 0.0f, 0.015f}});
    }
}

// Crack, hiss and a small thump start together, and the pings follow from 0.02 s on, so the blow
// is heard before the pieces. The dice are made anew on each call, which keeps the pattern of
// shards the same.
void BrokenGlass(ToneScript& s) {
    s.Add(0.0f, {.wave = Waveform::Noise,
                 .frequency = 0,
                 .duration = 0.08f,
                 .volume = 0.6f,
                 .envelope = {0.002f, 0.05f, 0.1f, 0.02f}});
    s.Add(0.0f, {.wave = Waveform::Noise,
                 .frequency = 6000,
                 .duration = 0.4f,
                 .volume = 0.25f,
                 .envelope = {0.002f, 0.2f, 0.15f, 0.15f}});
    s.Add(0.0f, {.wave = Waveform::Sine,
                 .frequency = 220,
                 .endFrequency = 90,
                 .duration = 0.08f,
                 .volume = 0.3f,
                 .envelope = {0.002f, 0.05f, 0.0f, 0.02f}});
    // Shards: short high pings scattered after the crack, thinning out.
    Dice dice(0x6a55u);
    // A shard takes four draws in a fixed order: start, length, volume, frequency. Adding,
    // dropping or swapping a draw changes that shard and all the later ones.
    for (int i = 0; i < 18; ++i) {
        // The square of i makes the gaps grow: without the random part, shard 1 starts at about
        // 0.022 s, shard 8 at 0.142 s and shard 17 at 0.57 s. The divisor is the square of the
        // last index, so it must change with the loop count. The first draw from this seed is
        // about 0.0197, which puts shard 0 near 0.04 s.
        float at = 0.02f + 0.55f * static_cast<float>(i * i) / (17.0f * 17.0f) + dice.Next(0.0f, 0.02f);
        float length = dice.Next(0.06f, 0.18f);
        // Later shards are quieter: the factor is about 0.97 at 0.04 s and 0.51 at 0.59 s, the
        // latest possible start. It stays positive as long as starts stay below 1.2 s.
        float volume = dice.Next(0.05f, 0.15f) * (1.0f - 0.5f * at / 0.6f);
        // The decay scales with the length so that the envelope fits even the shortest ping: 0.002
        // + 0.048 + 0.01 = 0.06 s.
        s.Add(at, {.wave = Waveform::Sine,
                   .frequency = dice.Next(2500, 7000),
                   .duration = length,
                   .volume = volume,
                   .envelope = {0.002f, length * 0.8f, 0.0f, 0.01f}});
    }
}

// An electric-sounding smash: a very short burst for the contact, then noise, square and sine all
// sweeping down together.
void ParColSkis(ToneScript& s) {
    s.Add(0.0f, {.wave = Waveform::Noise,
                 .frequency = 0,
                 .duration = 0.04f,
                 .volume = 0.5f,
                 .envelope = {0.002f, 0.02f, 0.3f, 0.01f}});
    s.Add(0.0f, {.wave = Waveform::Noise,
                 .frequency = 4000,
                 .endFrequency = 600,
                 .duration = 0.35f,
                 .volume = 0.4f,
                 .envelope = {0.002f, 0.15f, 0.3f, 0.15f}});
    // Dropping from 1200 to 180 Hz in 0.3 s makes the zap. The square's many overtones keep it
    // audible through the louder noise.
    s.Add(0.0f, {.wave = Waveform::Square,
                 .frequency = 1200,
                 .endFrequency = 180,
                 .duration = 0.3f,
                 .volume = 0.2f,
                 .envelope = {0.002f, 0.1f, 0.5f, 0.1f}});
    s.Add(0.0f, {.wave = Waveform::Sine,
                 .frequency = 150,
                 .endFrequency = 55,
                 .duration = 0.2f,
                 .volume = 0.5f,
                 .envelope = {0.002f, 0.12f, 0.1f, 0.05f}});
    // Waits until the 0.04 s burst is over, because at volume 0.1 it would be lost under it. It
    // ends at 0.3 s, together with the square.
    s.Add(0.1f, {.wave = Waveform::Triangle,
                 .frequency = Note(88),
                 .duration = 0.2f,
                 .volume = 0.1f,
                 .envelope = {0.003f, 0.1f, 0.2f, 0.08f}});
}

void Surprise(ToneScript& s) {
    // "Uh-oh": a scooped high note, then a drooping lower one.
    s.Add(0.0f, {.wave = Waveform::Square,
                 .frequency = Note(77),
                 .endFrequency = Note(79),
                 .duration = 0.16f,
                 .volume = 0.22f,
                 .envelope = {0.005f, 0.05f, 0.7f, 0.04f},
                 .duty = 0.25f});
    // Doubles the square twelve semitones lower with the same timing and slide, which fills out
    // the thin narrow pulse without adding a second tune.
    s.Add(0.0f, {.wave = Waveform::Triangle,
                 .frequency = Note(65),
                 .endFrequency = Note(67),
                 .duration = 0.16f,
                 .volume = 0.3f,
                 .envelope = {0.005f, 0.05f, 0.7f, 0.04f}});
    // The first note stops at 0.16 s and this one starts at 0.2 s; that short silence splits the
    // sound into two syllables. The first slides up two semitones, this one down three.
    s.Add(0.2f, {.wave = Waveform::Square,
                 .frequency = Note(75),
                 .endFrequency = Note(72),
                 .duration = 0.36f,
                 .volume = 0.22f,
                 .envelope = {0.005f, 0.08f, 0.7f, 0.14f},
                 .duty = 0.25f,
                 .vibratoHz = 7.0f,
                 .vibratoDepth = 0.015f});
    // Again an octave below the square. The vibrato rate and depth must match those of the square,
    // or the two would drift apart and beat.
    s.Add(0.2f, {.wave = Waveform::Triangle,
                 .frequency = Note(63),
                 .endFrequency = Note(60),
                 .duration = 0.36f,
                 .volume = 0.3f,
                 .envelope = {0.005f, 0.08f, 0.7f, 0.14f},
                 .vibratoHz = 7.0f,
                 .vibratoDepth = 0.015f});
    // A faint rush of air under the first syllable, gone by 0.12 s so that the gap between the two
    // stays clear.
    s.Add(0.0f, {.wave = Waveform::Noise,
                 .frequency = 1500,
                 .endFrequency = 5000,
                 .duration = 0.12f,
                 .volume = 0.12f,
                 .envelope = {0.03f, 0.04f, 0.5f, 0.04f}});
}

// --- power-ups ------------------------------------------------------------------------------

void UpSkis(ToneScript& s) {
    // The motor part: a saw climbing one octave, from 90 to 180 Hz, with a slow wobble to keep it
    // from sounding like a plain note.
    s.Add(0.0f, {.wave = Waveform::Saw,
                 .frequency = 90,
                 .endFrequency = 180,
                 .duration = 0.6f,
                 .volume = 0.22f,
                 .envelope = {0.05f, 0.1f, 0.7f, 0.2f},
                 .vibratoHz = 6.0f,
                 .vibratoDepth = 0.02f});
    // Starts and ends an octave above the saw but finishes 0.05 s sooner, so the sound closes on
    // the lower layer.
    s.Add(0.0f, {.wave = Waveform::Square,
                 .frequency = 180,
                 .endFrequency = 360,
                 .duration = 0.55f,
                 .volume = 0.12f,
                 .envelope = {0.05f, 0.1f, 0.6f, 0.2f},
                 .duty = 0.25f});
    s.Add(0.0f, {.wave = Waveform::Noise,
                 .frequency = 400,
                 .endFrequency = 2500,
                 .duration = 0.4f,
                 .volume = 0.15f,
                 .envelope = {0.08f, 0.1f, 0.5f, 0.15f}});
    // The chime comes in while the rising layers are still sounding and outlasts them, ending at
    // 0.65 s against 0.6 s, so the climb leads into it.
    s.Add(0.35f, {.wave = Waveform::Triangle,
                  .frequency = Note(84),
                  .duration = 0.3f,
                  .volume = 0.2f,
                  .envelope = {0.003f, 0.1f, 0.4f, 0.15f}});
    // Seven semitones above the triangle, a fifth, which sounds open and bright. It rings longest,
    // to 0.7 s.
    s.Add(0.35f, {.wave = Waveform::Sine,
                  .frequency = Note(91),
                  .duration = 0.35f,
                  .volume = 0.12f,
                  .envelope = {0.003f, 0.1f, 0.4f, 0.2f}});
}

// Ignition first, then thrust: the thump hits at once while the three long layers take 0.05 to
// 0.15 s to swell, so it stands clear at the start.
void Rocket(ToneScript& s) {
    s.Add(0.0f, {.wave = Waveform::Sine,
                 .frequency = 180,
                 .endFrequency = 60,
                 .duration = 0.12f,
                 .volume = 0.5f,
                 .envelope = {0.002f, 0.08f, 0.2f, 0.03f}});
    // The main roar, and the loudest layer. Its rising sweep gives the feeling of speeding up, and
    // its 1.1 s set the length of the sound.
    s.Add(0.0f, {.wave = Waveform::Noise,
                 .frequency = 300,
                 .endFrequency = 2800,
                 .duration = 1.1f,
                 .volume = 0.6f,
                 .envelope = {0.08f, 0.3f, 0.7f, 0.4f}});
    s.Add(0.0f, {.wave = Waveform::Noise,
                 .frequency = 0,
                 .duration = 1.0f,
                 .volume = 0.12f,
                 .envelope = {0.15f, 0.2f, 0.6f, 0.4f}});
    // At 30 cycles a second the vibrato is too fast to follow as a change of pitch and is heard as
    // a rough rattle.
    s.Add(0.0f, {.wave = Waveform::Saw,
                 .frequency = 55,
                 .endFrequency = 160,
                 .duration = 1.0f,
                 .volume = 0.2f,
                 .envelope = {0.05f, 0.2f, 0.7f, 0.35f},
                 .vibratoHz = 30.0f,
                 .vibratoDepth = 0.05f});
}

void Cable(ToneScript& s) {
    // A small engine revving up: the fast wobble is its firing rhythm.
    s.Add(0.0f, {.wave = Waveform::Square,
                 .frequency = 85,
                 .endFrequency = 240,
                 .duration = 0.95f,
                 .volume = 0.25f,
                 .envelope = {0.03f, 0.15f, 0.8f, 0.25f},
                 .duty = 0.35f,
                 .vibratoHz = 22.0f,
                 .vibratoDepth = 0.08f});
    // Twice the square's frequencies with the same duration, envelope and vibrato, so both layers
    // rev as one engine. These values have to be changed in pairs.
    s.Add(0.0f, {.wave = Waveform::Saw,
                 .frequency = 170,
                 .endFrequency = 480,
                 .duration = 0.95f,
                 .volume = 0.12f,
                 .envelope = {0.03f, 0.15f, 0.8f, 0.25f},
                 .vibratoHz = 22.0f,
                 .vibratoDepth = 0.08f});
    // Exhaust noise that builds more slowly than the engine, over 0.1 s, and ends 0.05 s before
    // it.
    s.Add(0.0f, {.wave = Waveform::Noise,
                 .frequency = 500,
                 .endFrequency = 2000,
                 .duration = 0.9f,
                 .volume = 0.2f,
                 .envelope = {0.1f, 0.2f, 0.6f, 0.3f}});
}

// A short thump for the feet landing, then a springy rise for the throw.
void Trapoline(ToneScript& s) {
    s.Add(0.0f, {.wave = Waveform::Sine,
                 .frequency = 120,
                 .endFrequency = 60,
                 .duration = 0.08f,
                 .volume = 0.4f,
                 .envelope = {0.002f, 0.05f, 0.2f, 0.02f}});
    // Climbs two octaves, from 160 to 640 Hz, while 16 wobbles a second make it quiver like a
    // spring.
    s.Add(0.0f, {.wave = Waveform::Sine,
                 .frequency = 160,
                 .endFrequency = 640,
                 .duration = 0.45f,
                 .volume = 0.6f,
                 .envelope = {0.003f, 0.1f, 0.6f, 0.2f},
                 .vibratoHz = 16.0f,
                 .vibratoDepth = 0.06f});
    // An octave above the sine at the start, but it covers its two octaves in 0.35 s against 0.45
    // s, so it pulls ahead and brightens the take-off.
    s.Add(0.0f, {.wave = Waveform::Triangle,
                 .frequency = 320,
                 .endFrequency = 1280,
                 .duration = 0.35f,
                 .volume = 0.2f,
                 .envelope = {0.003f, 0.1f, 0.5f, 0.15f},
                 .vibratoHz = 16.0f,
                 .vibratoDepth = 0.06f});
}

void ParReborn(ToneScript& s) {
    // A C major chord climbed through two octaves: C, E, G, then the same three again twelve
    // semitones higher.
    const std::array<int, 6> rise{72, 76, 79, 84, 88, 91};
    // Starts are 0.07 s apart but each note lasts 0.35 s, so about five sound at once and the run
    // swells into a chord. The last starts at 0.35 s and ends at 0.7 s.
    for (size_t i = 0; i < rise.size(); ++i)
        s.Add(0.07f * static_cast<float>(i), {.wave = Waveform::Triangle,
                                              .frequency = Note(rise[i]),
                                              .duration = 0.35f,
                                              .volume = 0.25f,
                                              .envelope = {0.004f, 0.1f, 0.5f, 0.2f}});
    // One smooth sweep over two octaves beneath the separate notes, which ties the steps together.
    s.Add(0.0f, {.wave = Waveform::Sine,
                 .frequency = 400,
                 .endFrequency = 1600,
                 .duration = 0.6f,
                 .volume = 0.12f,
                 .envelope = {0.05f, 0.1f, 0.7f, 0.2f},
                 .vibratoHz = 9.0f,
                 .vibratoDepth = 0.02f});
    s.Add(0.0f, {.wave = Waveform::Noise,
                 .frequency = 600,
                 .endFrequency = 5000,
                 .duration = 0.6f,
                 .volume = 0.1f,
                 .envelope = {0.1f, 0.1f, 0.6f, 0.3f}});
    // The closing sparkle starts after the last step of the run at 0.35 s, and carries on to 0.85
    // s, when everything else has stopped.
    s.Add(0.45f, {.wave = Waveform::Sine,
                  .frequency = Note(96),
                  .duration = 0.4f,
                  .volume = 0.1f,
                  .envelope = {0.003f, 0.15f, 0.3f, 0.2f}});
    // A fifth higher and 0.03 s later than the note before it, so the pair is heard as a quick
    // glint and not as one tone.
    s.Add(0.48f, {.wave = Waveform::Sine,
                  .frequency = Note(103),
                  .duration = 0.35f,
                  .volume = 0.06f,
                  .envelope = {0.003f, 0.15f, 0.3f, 0.15f}});
}

// --- pick-ups -------------------------------------------------------------------------------

void Coin(ToneScript& s) {
    // Pitched high on purpose: the game plays chains of coins at 0.75 to 0.95 of this pitch.
    s.Add(0.0f, {.wave = Waveform::Sine,
                 .frequency = Note(91),
                 .duration = 0.05f,
                 .volume = 0.4f,
                 .envelope = {0.002f, 0.03f, 0.6f, 0.015f}});
    // Repeats the sine's pitch and timing at lower volume; the triangle's overtones add some edge.
    s.Add(0.0f, {.wave = Waveform::Triangle,
                 .frequency = Note(91),
                 .duration = 0.05f,
                 .volume = 0.15f,
                 .envelope = {0.002f, 0.03f, 0.6f, 0.015f}});
    // The second note, five semitones up, starts 0.005 s before the first ends, so no silence
    // falls between them. The three tones at 0.045 s form this one note and must move together.
    s.Add(0.045f, {.wave = Waveform::Sine,
                   .frequency = Note(96),
                   .duration = 0.25f,
                   .volume = 0.45f,
                   .envelope = {0.002f, 0.08f, 0.35f, 0.15f}});
    // Doubling the frequency is the same as going up twelve semitones. This overtone is faint and
    // stops 0.1 s before the note itself, so the note starts bright and then softens.
    s.Add(0.045f, {.wave = Waveform::Sine,
                   .frequency = 2.0f * Note(96),
                   .duration = 0.15f,
                   .volume = 0.08f,
                   .envelope = {0.002f, 0.05f, 0.2f, 0.08f}});
    s.Add(0.045f, {.wave = Waveform::Triangle,
                   .frequency = Note(96),
                   .duration = 0.2f,
                   .volume = 0.12f,
                   .envelope = {0.002f, 0.06f, 0.3f, 0.12f}});
}

void Key(ToneScript& s) {
    // Two jingles of a small bell: partials in the ratios of a struck metal bar.
    const std::array<float, 3> partials{1.0f, 2.32f, 3.73f};
    // The second jingle is 1.25 times the first, a major third higher. The highest partial reaches
    // 2250 * 3.73 = 8392.5 Hz.
    const std::array<float, 2> bases{1800.0f, 2250.0f};
    for (size_t j = 0; j < bases.size(); ++j)
        for (size_t i = 0; i < partials.size(); ++i) {
            // Higher partials die sooner, as in real metal: 0.28, 0.22 and 0.16 s. The last just
            // holds its envelope, 0.002 + 0.096 + 0.06 = 0.158 s. A fourth would have 0.1 s and no
            // room for it.
            float length = 0.28f - 0.06f * static_cast<float>(i);
            // Volume falls with height as well: 0.3, 0.15 and 0.1, so the lowest partial sets the
            // pitch that is heard.
            s.Add(0.12f * static_cast<float>(j), {.wave = Waveform::Sine,
                                                  .frequency = bases[j] * partials[i],
                                                  .duration = length,
                                                  .volume = 0.3f / static_cast<float>(i + 1),
                                                  .envelope = {0.002f, length * 0.6f, 0.1f, 0.06f}});
        }
    s.Add(0.0f, {.wave = Waveform::Noise,
                 .frequency = 8000,
                 .duration = 0.03f,
                 .volume = 0.12f,
                 .envelope = {0.002f, 0.015f, 0.2f, 0.01f}});
    // The click of the second jingle. Its 0.12 s is the same offset as in the loop above, and the
    // two must change together.
    s.Add(0.12f, {.wave = Waveform::Noise,
                  .frequency = 8000,
                  .duration = 0.03f,
                  .volume = 0.1f,
                  .envelope = {0.002f, 0.015f, 0.2f, 0.01f}});
}

void PowerUp(ToneScript& s) {
    // C, E, G and the C above: a major chord that ends on its own root, so the run sounds
    // finished.
    const std::array<int, 4> rise{72, 76, 79, 84};
    for (size_t i = 0; i < rise.size(); ++i)
        s.Add(0.05f * static_cast<float>(i), {.wave = Waveform::Square,
                                              .frequency = Note(rise[i]),
                                              .duration = 0.12f,
                                              .volume = 0.18f,
                                              .envelope = {0.003f, 0.05f, 0.5f, 0.05f},
                                              .duty = 0.25f});
    // Starts at 0.15 s, exactly with the fourth step, and holds the same note until 0.45 s. A
    // change to the step time or the last note has to be carried over here.
    s.Add(0.15f, {.wave = Waveform::Triangle,
                  .frequency = Note(84),
                  .duration = 0.3f,
                  .volume = 0.25f,
                  .envelope = {0.003f, 0.1f, 0.5f, 0.15f},
                  .vibratoHz = 6.0f,
                  .vibratoDepth = 0.006f});
    // A sweep to three times its starting frequency runs behind the steps and ends at 0.35 s,
    // leaving the held note alone.
    s.Add(0.0f, {.wave = Waveform::Sine,
                 .frequency = 500,
                 .endFrequency = 1500,
                 .duration = 0.35f,
                 .volume = 0.15f,
                 .envelope = {0.02f, 0.1f, 0.6f, 0.12f},
                 .vibratoHz = 8.0f,
                 .vibratoDepth = 0.02f});
}

void EatBonusBox(ToneScript& s) {
    // Begins with the four notes of PowerUp and goes three further, to a C two octaves above the
    // first, so the bigger prize sounds related but larger.
    const std::array<int, 7> rise{72, 76, 79, 84, 88, 91, 96};
    // Steps of 0.045 s keep the longer run quick: the seventh note starts at 0.27 s and ends at
    // 0.39 s.
    for (size_t i = 0; i < rise.size(); ++i)
        s.Add(0.045f * static_cast<float>(i), {.wave = Waveform::Square,
                                               .frequency = Note(rise[i]),
                                               .duration = 0.12f,
                                               .volume = 0.18f,
                                               .envelope = {0.003f, 0.05f, 0.5f, 0.05f},
                                               .duty = 0.25f});
    // A full C major chord under the end of the run, held until 0.75 s. The three notes add up, so
    // each gets a modest 0.12.
    for (int note : {84, 88, 91})
        s.Add(0.3f, {.wave = Waveform::Triangle,
                     .frequency = Note(note),
                     .duration = 0.45f,
                     .volume = 0.12f,
                     .envelope = {0.004f, 0.15f, 0.5f, 0.2f}});
    // Two high pings, 0.04 s apart and four semitones up, sparkle over the chord and are gone
    // before it, at 0.62 and 0.66 s.
    s.Add(0.32f, {.wave = Waveform::Sine,
                  .frequency = Note(96),
                  .duration = 0.3f,
                  .volume = 0.15f,
                  .envelope = {0.002f, 0.1f, 0.3f, 0.15f}});
    s.Add(0.36f, {.wave = Waveform::Sine,
                  .frequency = Note(100),
                  .duration = 0.3f,
                  .volume = 0.12f,
                  .envelope = {0.002f, 0.1f, 0.3f, 0.15f}});
}

// --- the track ------------------------------------------------------------------------------

void Horn(ToneScript& s) {
    // Three reeds a sixth chord apart, as the horns on trains are tuned.
    for (float f : {277.0f, 349.0f, 415.0f})
        s.Add(0.0f, {.wave = Waveform::Saw,
                     .frequency = f,
                     .duration = 1.1f,
                     .volume = 0.2f,
                     .envelope = {0.04f, 0.1f, 0.85f, 0.25f},
                     .vibratoHz = 5.0f,
                     .vibratoDepth = 0.003f});
    // Half of 277 Hz, so it lies an octave below the lowest reed and adds weight. It shares their
    // duration and envelope, so all four tones start and stop as one horn.
    s.Add(0.0f, {.wave = Waveform::Square,
                 .frequency = 138.5f,
                 .duration = 1.1f,
                 .volume = 0.08f,
                 .envelope = {0.04f, 0.1f, 0.85f, 0.25f}});
}

// The recipe functions are private to this file, so a new one can be reached only after it gets an
// entry here. The two names in an entry are the same except for the coin, so they cannot be
// swapped for each other.
constexpr std::array kRecipes{
    SoundRecipe{"audioSwipeMove", "audioSwipeMove", SoundKind::Effect, 0.47f, SwipeMove},
    SoundRecipe{"audioSwipeUp", "audioSwipeUp", SoundKind::Effect, 0.51f, SwipeUp},
    SoundRecipe{"audioSwipeDown", "audioSwipeDown", SoundKind::Effect, 0.51f, SwipeDown},
    SoundRecipe{"audioCollider", "audioCollider", SoundKind::Effect, 0.62f, Collider},
    SoundRecipe{"audioColliderDie", "audioColliderDie", SoundKind::Effect, 0.70f, ColliderDie},
    SoundRecipe{"audioBrokenGlass", "audioBrokenGlass", SoundKind::Effect, 0.62f, BrokenGlass},
    SoundRecipe{"audioParColSkis", "audioParColSkis", SoundKind::Effect, 0.66f, ParColSkis},
    SoundRecipe{"audioSurprise", "audioSurprise", SoundKind::Effect, 0.58f, Surprise},
    SoundRecipe{"audioUpSkis", "audioUpSkis", SoundKind::Effect, 0.58f, UpSkis},
    SoundRecipe{"audioRocket", "audioRocket", SoundKind::Effect, 0.66f, Rocket},
    SoundRecipe{"audioCable", "audioCable", SoundKind::Effect, 0.62f, Cable},
    SoundRecipe{"audioTrapoline", "audioTrapoline", SoundKind::Effect, 0.62f, Trapoline},
    SoundRecipe{"audioParReborn", "audioParReborn", SoundKind::Effect, 0.62f, ParReborn},
    SoundRecipe{"coin", "EatCoin", SoundKind::Effect, 0.47f, Coin},
    SoundRecipe{"key", "key", SoundKind::Effect, 0.54f, Key},
    SoundRecipe{"powerUp", "powerUp", SoundKind::Effect, 0.58f, PowerUp},
    SoundRecipe{"audioEatBonusBox", "audioEatBonusBox", SoundKind::Effect, 0.66f, EatBonusBox},
    SoundRecipe{"horn", "horn", SoundKind::Effect, 0.66f, Horn},
};

}  // namespace

// The view points at a constant with static lifetime, so it stays valid for the whole run and the
// caller has nothing to free.
std::span<const SoundRecipe> RunSoundRecipes::List() {
    return kRecipes;
}

}  // namespace Korvane::Dashvale
