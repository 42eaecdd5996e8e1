/*
 * Draws a clip's spectrogram column by column: each column analyses one window of the first
 * channel, each row takes the loudest of its frequency bins, and Colour turns that level into a
 * pixel.
 */
#include "Spectrogram.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/render/Screenshot.h"
#include "support/Spectrum.h"

namespace soundtest {
namespace {

constexpr size_t kWindow = 2048;

// Black, deep red, orange, yellow, white.
void Colour(float db, uint8_t* rgba) {
    // Maps -100..0 dB to 0..1. At -50 dB t is 0.5, so red is full, green half and blue zero:
    // orange.
    float t = std::clamp((db + 100.0f) / 100.0f, 0.0f, 1.0f);
    float r = std::clamp(3.0f * t, 0.0f, 1.0f);
    float g = std::clamp(3.0f * t - 1.0f, 0.0f, 1.0f);
    float b = std::clamp(3.0f * t - 2.0f, 0.0f, 1.0f);
    rgba[0] = static_cast<uint8_t>(255.0f * r);
    rgba[1] = static_cast<uint8_t>(255.0f * g);
    rgba[2] = static_cast<uint8_t>(255.0f * b);
    rgba[3] = 255;
}

}  // namespace

bool WriteSpectrogram(const engine::AudioClip& clip, const std::string& path, int width, int height) {
    const auto channels = static_cast<size_t>(clip.channels());
    std::vector<float> mono(clip.samples());
    for (size_t i = 0; i < mono.size(); ++i) mono[i] = clip.data()[i * channels];
    // Also keeps the unsigned subtraction below from wrapping.
    if (mono.size() < kWindow || width < 1 || height < 1) return false;
    std::vector<uint8_t> rgba(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    const size_t bins = kWindow / 2;
    for (int x = 0; x < width; ++x) {
        // Spreads the windows evenly, overlapping or not: the first starts at sample 0, the last
        // ends with the clip.
        size_t from =
            (mono.size() - kWindow) * static_cast<size_t>(x) / static_cast<size_t>(std::max(1, width - 1));
        std::vector<float> db = testsupport::SpectrumDb(mono.data() + from, kWindow, true);
        for (int y = 0; y < height; ++y) {
            // The loudest bin the row covers, so a thin line is never averaged away.
            size_t lo = bins * static_cast<size_t>(height - 1 - y) / static_cast<size_t>(height);
            // At least one bin, even when rows outnumber bins. With 512 rows each covers two.
            size_t hi =
                std::max(lo + 1, bins * static_cast<size_t>(height - y) / static_cast<size_t>(height));
            float loudest = -200.0f;
            for (size_t b = lo; b < hi; ++b) loudest = std::max(loudest, db[b]);
            Colour(loudest,
                   &rgba[(static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4]);
        }
    }
    return engine::Screenshot::WritePng(path, width, height, rgba);
}

}  // namespace soundtest
