#pragma once
#include <fribidi.h>

#include <string>
#include <vector>

#include "engine/ui/TextLayout.h"

namespace engine {

class Font;

// Lays out plain text: FriBidi levels per paragraph, a face per code point (the one covering its
// script; neutrals and marks stay with the face before them), greedy word wrap (at spaces, and
// between CJK characters), runs per line reordered into visual order, and line positions. Sizes
// come from SDL_ttf/HarfBuzz measurement of every run. Keeps its scratch buffers between calls.
class TextShaper {
  public:
    struct Settings {
        int pixelSize = 24;
        int wrapWidth = 0;  // 0: no wrapping
        int maxHeight = 0;  // 0: no limit; otherwise lines that do not fit are dropped (the first stays)
        float lineSpacing = 1.0f;
        float horizontalAlign = 0.0f;  // 0 left, 0.5 centre, 1 right: places each line in the block
        TextDirection direction = TextDirection::Auto;
    };

    // layout.text and layout.colors are the input; everything else is rewritten.
    void Layout(const Font& font, const Settings& settings, TextLayout& layout);
    // Width of the logical range [begin, end) as shaped on one line.
    int MeasureRange(const TextLayout& layout, uint32_t begin, uint32_t end);
    // UTF-8 of a run, the way SDL_ttf wants it (logical order; the face's direction reverses it).
    static void RunUtf8(const TextLayout& layout, const TextRun& run, std::string& out);

  private:
    void Paragraph(uint32_t begin, uint32_t end);
    void Levels(uint32_t begin, uint32_t end);
    void Faces(const Font& font, uint32_t begin, uint32_t end);
    uint32_t NextBreak(uint32_t from, uint32_t end) const;
    uint32_t FitChars(uint32_t begin, uint32_t end);
    void EmitLine(uint32_t begin, uint32_t end);
    void ReorderRuns(uint32_t first, uint32_t count);
    void PlaceLines();

    TextLayout* layout_ = nullptr;
    Settings settings_;
    bool rtlParagraph_ = false;
    int primaryLineSkip_ = 0, primaryAscent_ = 0, primaryDescent_ = 0;
    // Per code point of the whole text (indices as in layout.text).
    std::vector<FriBidiCharType> types_;
    std::vector<FriBidiBracketType> brackets_;
    std::vector<FriBidiLevel> levels_;
    std::vector<FontFace*> faces_;
    std::string utf8_;
};

}  // namespace engine
