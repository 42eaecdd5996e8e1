#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

enum class Waveform : unsigned char { Sine, Square, Triangle, Saw, Noise };

// Attack and decay in seconds to the sustain level (0..1), held until the release, which ends
// the tone. A tone shorter than attack + decay + release squeezes all three to fit.
struct Envelope {
    float attack = 0.005f;
    float decay = 0.05f;
    float sustain = 0.7f;
    float release = 0.05f;
};

// One sound event of the synthesiser. A sweep runs from frequency to endFrequency over the
// tone (endFrequency 0: no sweep). For Noise the frequency is the cut-off of the low-pass that
// colours it (0: white noise), swept the same way.
struct Tone {
    Waveform wave = Waveform::Sine;
    float frequency = 440.0f;
    float endFrequency = 0.0f;
    bool exponentialSweep = true;  // equal pitch steps per second, as the ear hears a glide
    float duration = 0.2f;
    float volume = 0.5f;
    Envelope envelope{};
    float duty = 0.5f;          // Square: share of the period spent high
    float vibratoHz = 0.0f;     // frequency wobble rate
    float vibratoDepth = 0.0f;  // and its depth, as a share of the frequency
};

// Builds effects and music from tones mixed into a mono buffer. Saw, square and triangle are
// band-limited (Wavetables), so no partial passes Nyquist and folds back; the square is centred
// on zero at any duty. Noise comes from the synth's own seeded generator, so the same script
// always makes the same clip and the game's random sequence is left alone.
class SoundSynth {
  public:
    explicit SoundSynth(int sampleRate = 44100, uint32_t seed = 0x2545F491u);

    // Mixes a tone starting `at` seconds in. Bad values (negative times, no duration, volume
    // out of 0..1) are refused with a log line.
    SoundSynth& Add(float at, const Tone& tone);
    // Fixes the length of the result and makes it a loop: sound past it is folded back onto the
    // start, so notes ringing over the loop point carry on into the next pass without a seam.
    SoundSynth& SetLength(float seconds);
    float length() const;
    void Clear();

    // The mix as a clip, its offset removed (a 20 Hz high-pass, run round the loop for a fixed
    // length, and the remaining mean taken out), so it averages zero. When the peaks pass
    // `peak` the whole mix is scaled down to it.
    AudioClipPtr Build(std::string name, float peak = 0.9f) const;

    // Frequency of a MIDI note (69 is A4, 440 Hz; 60 is middle C).
    static float NoteFrequency(int midiNote);

  private:
    float Oscillator(Waveform wave, double phase, double cycles, float duty);
    float NextNoise();
    static float EnvelopeAt(const Envelope& e, float t, float duration);
    bool Check(float at, const Tone& tone) const;

    int rate_;
    uint32_t noise_;
    std::vector<float> mix_;
    float fixedLength_ = 0.0f;
};

}  // namespace engine
