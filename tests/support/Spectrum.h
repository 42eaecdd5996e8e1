#pragma once
#include <algorithm>
#include <cmath>
#include <complex>
#include <cstddef>
#include <numbers>
#include <vector>

namespace testsupport {

// The magnitude spectrum of `size` samples from `from` (size a power of two) under a
// four-term Blackman-Harris window, whose side lobes (-92 dB) sit below anything a 16-bit clip
// holds, in dB: relative to the strongest bin, or with `fullScale` relative to a full-scale
// sine. Bin i is at i * rate / size.
inline std::vector<float> SpectrumDb(const float* from, size_t size, bool fullScale = false) {
    std::vector<std::complex<double>> x(size);
    double windowSum = 0.0;
    for (size_t i = 0; i < size; ++i) {
        double t = 2.0 * std::numbers::pi * static_cast<double>(i) / static_cast<double>(size - 1);
        double w = 0.35875 - 0.48829 * std::cos(t) + 0.14128 * std::cos(2 * t) - 0.01168 * std::cos(3 * t);
        x[i] = from[i] * w;
        windowSum += w;
    }
    // Iterative radix-2 FFT.
    for (size_t i = 1, j = 0; i < size; ++i) {
        size_t bit = size >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        j ^= bit;
        if (i < j) std::swap(x[i], x[j]);
    }
    for (size_t len = 2; len <= size; len <<= 1) {
        const double angle = -2.0 * std::numbers::pi / static_cast<double>(len);
        const std::complex<double> step(std::cos(angle), std::sin(angle));
        for (size_t i = 0; i < size; i += len) {
            std::complex<double> w(1.0, 0.0);
            for (size_t k = 0; k < len / 2; ++k) {
                std::complex<double> u = x[i + k], v = x[i + k + len / 2] * w;
                x[i + k] = u + v;
                x[i + k + len / 2] = u - v;
                w *= step;
            }
        }
    }
    std::vector<float> db(size / 2 + 1);
    double top = 1e-30;
    for (size_t i = 0; i < db.size(); ++i) top = std::max(top, std::abs(x[i]));
    if (fullScale) top = windowSum / 2.0;
    for (size_t i = 0; i < db.size(); ++i)
        db[i] = static_cast<float>(20.0 * std::log10(std::max(std::abs(x[i]), 1e-30) / top));
    return db;
}

}  // namespace testsupport
