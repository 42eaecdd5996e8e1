#pragma once
#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace engine {

// The digits of one font instance, measured and drawn once. Labels that count (the score, the
// coins) change many times a second; shaping and rasterising them through the font library at
// every change was most of what the interface cost. A run is laid out from the digits' exact
// advances (in 1/64 pixel, as the shaper places them) and drawn from their pictures. Used
// only where it is exact: when made, every pair of digits is measured and long runs are drawn
// both ways, and the instance is left unused (usable() false) when any width or pixel differs
// from the font library's own.
class DigitGlyphs {
  public:
    explicit DigitGlyphs(TTF_Font* font);

    bool usable() const { return usable_; }
    // Non-empty and only the ASCII digits.
    static bool IsDigits(std::string_view utf8);
    // The run's width in pixels, as TTF_SizeUTF8 gives it.
    int Width(std::string_view digits) const;
    // The run's coverage (one byte a pixel, top row first) as the font library draws it;
    // `alpha` is resized, width and height are set.
    void Coverage(std::string_view digits, std::vector<uint8_t>& alpha, int& width, int& height) const;

  private:
    struct Glyph {
        int advance = 0;   // 1/64 pixel
        int width = 0;     // of its picture
        int inkRight = 0;  // past the last column with ink
        std::vector<uint8_t> alpha;
    };
    bool Check(TTF_Font* font) const;

    std::array<Glyph, 10> glyphs_;
    int height_ = 0;
    bool usable_ = false;
};

}  // namespace engine
