#pragma once
#include <string>

#include "engine/audio/AudioClip.h"

namespace soundtest {

// Writes the spectrogram of a clip's first channel as a PNG, to be looked at: time runs left to
// right, frequency bottom (0) to top (half the sample rate) on a linear scale, and the colour
// goes from black at -100 dBFS through red to white at 0 dBFS. Folded partials show as lines
// that run against the music's own (falling where a note rises, bouncing off the top edge).
// False when the file cannot be written.
bool WriteSpectrogram(const engine::AudioClip& clip, const std::string& path, int width = 1200,
                      int height = 512);

}  // namespace soundtest
