#include "engine/audio/Wavetables.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

// Partials stop at 45 % of the sample rate: 19.8 kHz at 44.1 kHz, above what a phone plays.
constexpr double kHighest = 0.45;

}  // namespace

const Wavetables& Wavetables::Shared() {
    static const Wavetables tables;
    return tables;
}

Wavetables::Wavetables() {
    for (int i = 0;; ++i) {
        auto k = static_cast<int>(std::floor(kMaxHarmonics * std::pow(2.0, -i / 4.0)));
        if (k < 1) break;
        if (harmonics_.empty() || harmonics_.back() != k) harmonics_.push_back(k);
    }
    // For each count of harmonics that fits below the limit, the richest table within it.
    for (int allowed = 0; allowed <= kMaxHarmonics; ++allowed) {
        size_t table = harmonics_.size() - 1;
        for (size_t t = 0; t < harmonics_.size(); ++t)
            if (harmonics_[t] <= allowed) {
                table = t;
                break;
            }
        pick_[static_cast<size_t>(allowed)] = static_cast<unsigned char>(table);
    }
    Build(Shape::Saw, saw_);
    Build(Shape::Triangle, triangle_);
}

// Sums the Fourier series of the shape, harmonic by harmonic, and keeps a copy of the running
// sum whenever it holds as many harmonics as a table needs. Every sine is a lookup: harmonic k
// at point j is sin(2 pi k j / N), the entry (k j) mod N of one sine table.
void Wavetables::Build(Shape shape, std::vector<std::vector<float>>& tables) const {
    std::vector<double> sine(kSize);
    for (size_t j = 0; j < kSize; ++j)
        sine[j] = std::sin(2.0 * std::numbers::pi * static_cast<double>(j) / static_cast<double>(kSize));
    tables.assign(harmonics_.size(), std::vector<float>(kSize + 1));
    std::vector<double> sum(kSize, 0.0);
    const bool saw = shape == Shape::Saw;
    for (int k = 1; k <= kMaxHarmonics; ++k) {
        // saw(p) = 2p - 1 = -(2/pi) sum sin(2 pi k p) / k
        // triangle(p) = 1 - 4|p - 1/2| = -(8/pi^2) sum over odd k of cos(2 pi k p) / k^2
        bool used = saw || k % 2 == 1;
        if (used) {
            auto kk = static_cast<double>(k);
            double weight =
                saw ? -2.0 / (std::numbers::pi * kk) : -8.0 / (std::numbers::pi * std::numbers::pi * kk * kk);
            size_t shift = saw ? 0 : kSize / 4;  // cos(x) = sin(x + pi/2)
            for (size_t j = 0; j < kSize; ++j)
                sum[j] += weight * sine[(static_cast<size_t>(k) * j + shift) % kSize];
        }
        for (size_t t = 0; t < harmonics_.size(); ++t)
            if (harmonics_[t] == k) {
                for (size_t j = 0; j < kSize; ++j) tables[t][j] = static_cast<float>(sum[j]);
                tables[t][kSize] = tables[t][0];  // wraps, so reading never needs a modulo
            }
    }
}

int Wavetables::HarmonicsFor(double cycles) const {
    double allowed = cycles > 0.0 ? kHighest / cycles : static_cast<double>(kMaxHarmonics);
    auto index = static_cast<size_t>(std::clamp(allowed, 0.0, static_cast<double>(kMaxHarmonics)));
    return harmonics_[pick_[index]];
}

float Wavetables::Sample(Shape shape, double phase, double cycles) const {
    double allowed = cycles > 0.0 ? kHighest / cycles : static_cast<double>(kMaxHarmonics);
    auto index = static_cast<size_t>(std::clamp(allowed, 0.0, static_cast<double>(kMaxHarmonics)));
    const std::vector<float>& table = (shape == Shape::Saw ? saw_ : triangle_)[pick_[index]];
    double position = (phase - std::floor(phase)) * static_cast<double>(kSize);
    auto i = std::min(static_cast<size_t>(position), kSize - 1);
    auto f = static_cast<float>(position - static_cast<double>(i));
    return table[i] + (table[i + 1] - table[i]) * f;
}

}  // namespace engine
