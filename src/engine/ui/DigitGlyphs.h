#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace engine {

class Texture;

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

    // Where a run's glyphs may be drawn one by one from strip() rather than as one picture:
    // no two neighbours put ink on the same column (where the font library joins coverage,
    // drawing one over the other would blend).
    bool Separate(std::string_view digits) const;
    // One picture of the ten digits side by side (white, coverage in alpha), made at the first
    // call; a digit's cell starts at stripX(digit) and is width(digit) wide, height() high.
    const Texture* strip() const;
    int stripX(char digit) const { return glyph(digit).stripX; }
    int width(char digit) const { return glyph(digit).width; }
    int advance(char digit) const { return glyph(digit).advance; }
    int height() const { return height_; }
    // The font's ascent at this size: a glyph's picture starts this far above the baseline.
    int ascent() const { return ascent_; }

  private:
    struct Glyph {
        int advance = 0;   // 1/64 pixel
        int width = 0;     // of its picture
        int inkLeft = 0;   // the first column with ink
        int inkRight = 0;  // past the last column with ink
        int stripX = 0;
        std::vector<uint8_t> alpha;
    };
    const Glyph& glyph(char digit) const { return glyphs_[static_cast<size_t>(digit - '0')]; }
    bool Check(TTF_Font* font) const;

    // Clear columns between the strip's cells, so that a scaled draw's filtering reads no
    // neighbour.
    static constexpr int kStripGap = 2;

    std::array<Glyph, 10> glyphs_;
    int height_ = 0;
    int ascent_ = 0;
    int stripWidth_ = 0;
    bool usable_ = false;
    mutable std::shared_ptr<Texture> strip_;  // shared_ptr: destroyable where Texture is incomplete
};

}  // namespace engine
