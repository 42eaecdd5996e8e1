#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <string>
#include <vector>

namespace engine {

class FontFace;

enum class TextDirection { Auto, LeftToRight, RightToLeft };

// One shaped piece of a line: code points of one direction, one face and one colour.
struct TextRun {
    uint32_t start = 0, length = 0;  // into TextLayout::text (logical order)
    FontFace* face = nullptr;
    glm::vec4 color{1.0f};
    int x = 0, width = 0;  // pixels from the left edge of the line
    uint8_t level = 0;     // bidi embedding level: odd = right to left
    bool rtl() const { return (level & 1) != 0; }
};

// Lines of a laid-out label; runs[firstRun .. firstRun + runCount) are in visual order, left to right.
struct TextLine {
    uint32_t start = 0, end = 0;  // logical code point range (without the break and trailing spaces)
    uint32_t firstRun = 0, runCount = 0;
    int x = 0;    // left edge within the block (horizontal alignment)
    int top = 0;  // from the block's top
    int width = 0, ascent = 0, descent = 0;
    bool rtlParagraph = false;
};

// A label's text laid out in pixels: the block is width × height, lines from its top-left.
struct TextLayout {
    std::u32string text;            // plain code points, tags removed
    std::vector<glm::vec4> colors;  // one per code point
    std::vector<TextRun> runs;
    std::vector<TextLine> lines;
    int width = 0, height = 0, pixelSize = 0;
    bool truncated = false;   // lines dropped for lack of height
    bool brokenWord = false;  // a word wider than the wrap width was cut between two letters
};

}  // namespace engine
