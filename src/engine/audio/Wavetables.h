#pragma once
#include <array>
#include <cstddef>
#include <vector>

namespace engine {

// Band-limited single cycles of the saw and the triangle, one table for every quarter octave of
// pitch, each holding only the harmonics that stay below 45 % of the sample rate at the top of
// its range. Reading the table that fits the current pitch gives an oscillator whose partials
// never pass Nyquist, so nothing folds back as the criss-cross of inharmonic lines a naive
// oscillator makes. Built once on first use and shared (read-only afterwards, so any thread
// may read it).
class Wavetables {
  public:
    enum class Shape : unsigned char { Saw, Triangle };

    static const Wavetables& Shared();

    // One sample of the shape at `phase` (cycles, [0, 1)), for a pitch of `cycles` per sample
    // (frequency ÷ sample rate). The saw rises from -1 to 1 over the cycle and the triangle
    // runs from -1 at phase 0 to 1 at phase 0.5, as their naive forms do.
    float Sample(Shape shape, double phase, double cycles) const;

    // Highest harmonic a table holds.
    static constexpr int kMaxHarmonics = 512;
    // Harmonics of the table Sample reads at this pitch.
    int HarmonicsFor(double cycles) const;

  private:
    static constexpr size_t kSize = 4096;  // eight points per period of the highest harmonic
    Wavetables();
    void Build(Shape shape, std::vector<std::vector<float>>& tables) const;

    std::vector<int> harmonics_;                           // per table, falling
    std::array<unsigned char, kMaxHarmonics + 1> pick_{};  // allowed harmonics -> table
    std::vector<std::vector<float>> saw_, triangle_;
};

}  // namespace engine
