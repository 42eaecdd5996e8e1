#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class FontFace;
struct TextLayout;
struct TextRun;

// Draws a laid-out block into a straight-alpha RGBA8 bitmap (top row first), each run in its
// own colour. The label's overall alpha is not baked in: it is applied when the bitmap is drawn,
// so fading a label costs no new bitmap. Runs of digits are drawn from the font's DigitGlyphs
// where those are exact, without the font library.
class TextRasterizer {
  public:
    // Resizes `rgba` to layout.width × layout.height × 4; false (bitmap empty) for an empty block.
    bool Render(const TextLayout& layout, std::vector<uint8_t>& rgba);

  private:
    // A run of digits drawn from the face's digits at this size, when those are exact.
    bool DrawDigits(FontFace& face, const TextLayout& layout, const TextRun& run, int x, int top,
                    std::vector<uint8_t>& rgba);

    std::string utf8_;
    std::vector<uint8_t> coverage_;  // a run of digits, from the font's DigitGlyphs
};

}  // namespace engine
