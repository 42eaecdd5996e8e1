#pragma once
#include <array>
#include <vector>

#include "content/sound/SongStyle.h"
#include "content/sound/ToneScript.h"

namespace Korvane::Dashvale {

// Writes a looping piece from a SongStyle: drums from noise and tone bursts, a bass line,
// chord stabs and a soft pad, an optional arpeggio, and the lead melody with an echo. The
// script's length is the exact length of the bars, so notes ringing past the end fold onto the
// start and the loop joins without a gap.
class MusicComposer {
  public:
    explicit MusicComposer(SongStyle style);
    // False, with a log line, when the melody does not fill the bars.
    bool Compose(ToneScript& script) const;
    float LoopSeconds() const;

  private:
    struct MelodyNote {
        int slot;    // eighth note it starts on
        int length;  // in eighth notes
        int midi;
    };
    float Beat() const { return 60.0f / style_.bpm; }
    float Eighth() const { return Beat() / 2.0f; }
    int Degree(int degree) const;
    std::array<int, 3> Chord(int bar, int low) const;
    bool ParseMelody(std::vector<MelodyNote>& notes) const;
    void Drums(ToneScript& s) const;
    void Kick(ToneScript& s, float at, float volume) const;
    void Snare(ToneScript& s, float at, float volume) const;
    void Hat(ToneScript& s, float at, float volume, bool open) const;
    void Crash(ToneScript& s, float at) const;
    void Bass(ToneScript& s) const;
    void Harmony(ToneScript& s) const;
    void Arpeggio(ToneScript& s) const;
    void Lead(ToneScript& s, const std::vector<MelodyNote>& notes) const;

    SongStyle style_;
};

}  // namespace Korvane::Dashvale
