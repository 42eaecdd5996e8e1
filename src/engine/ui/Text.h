#pragma once
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/ResetOnCopy.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/TextLayout.h"

namespace engine {

class Font;
class Texture;
class DigitGlyphs;
class FontFace;
class Renderer2D;

// A label: shaped text (any script, mixed directions, <color> tags) wrapped and aligned in its
// rectangle. It is laid out at the canvas' real pixel size and kept as one picture that is
// rebuilt only when the text, font, size, colour, alignment or rectangle size changes: an
// unchanged label costs one comparison per frame. Scaling and fading a label reuse the picture.
class Text : public Graphic {
  public:
    enum class HorizontalWrapMode { Wrap, Overflow };
    enum class VerticalWrapMode { Truncate, Overflow };

    std::string text;
    const Font* font = nullptr;  // null: the library's default (Latin) font
    int fontSize = 24;           // canvas units
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    float lineSpacing = 1.0f;
    bool supportRichText = true;
    // Shrinks the size (down to resizeTextMinSize) until the text fits the rectangle.
    bool resizeTextForBestFit = false;
    int resizeTextMinSize = 10;
    int resizeTextMaxSize = 40;
    TextDirection direction = TextDirection::Auto;

    // Used by input fields: a caret before code point caretIndex (-1: none) and a leftward shift
    // of the content in pixels (the content is then clipped to the rectangle).
    int caretIndex = -1;
    glm::vec4 caretColor{0.1f, 0.1f, 0.1f, 1.0f};
    float horizontalScroll = 0.0f;

    // The layout for the current settings and rectangle (rebuilt first if needed).
    const TextLayout& layout();
    // The font size actually used, in canvas units (best fit may have lowered it).
    float fontSizeUsed();
    // Width of the text on one line, and height when wrapped in `width` (canvas units).
    float preferredWidth();
    float preferredHeight();
    float PreferredHeightFor(float width);
    // Lays out and draws each of `samples` (the texts, or the widest ones, that the label will
    // show) in its place now, with its texture, then goes back to its own text: showing them
    // later (a counter made at a run's start, a banner shown once in a run) allocates nothing.
    void Prepare(std::initializer_list<std::string_view> samples);
    // The label's picture (RGBA8, straight alpha, top row first) and its size in pixels.
    const std::vector<uint8_t>& pixels();
    glm::ivec2 pixelSize();
    // Pixels from the left of the laid-out block to the caret position before `index`.
    float CaretOffset(int index);
    // The code point index nearest to a screen x on the first line (input fields).
    int CharacterIndexAt(float screenX);
    // Where the block is drawn, in screen pixels.
    glm::vec4 BlockScreenRect();
    // How many times the picture was rebuilt (it must stay put while nothing changes).
    int rebuildCount() const { return cache_->rebuilds; }

    void Draw(UIDrawContext& context) override;

  private:
    struct Key {
        std::string text;
        const Font* font = nullptr;
        int fontSize = 0, minSize = 0, maxSize = 0;
        glm::vec3 rgb{0.0f};
        TextAnchor alignment{};
        HorizontalWrapMode wrap{};
        VerticalWrapMode vertical{};
        float lineSpacing = 0.0f, scale = 0.0f;
        bool richText = false, bestFit = false;
        TextDirection direction{};
        glm::ivec2 box{0};
        bool operator==(const Key&) const = default;
    };
    struct Cache {
        Key key;
        bool valid = false;
        TextLayout layout;
        std::vector<uint8_t> pixels;
        std::shared_ptr<Texture> texture;  // shared_ptr: destroyable where Texture is incomplete
        bool textureDirty = false;
        // A one-run line of digits is drawn glyph by glyph from the font's digit strip; its
        // picture is composed only when asked for (pixels(), a turned or clipped label).
        bool digitRun = false;
        bool pixelsStale = false;
        int rebuilds = 0;
        int usedPixelSize = 0;
        int caretIndex = -2;
        float caretX = 0.0f;
        // One-line measurement, and the last wrapped-height query.
        Key measureKey;
        bool measureValid = false;
        float measuredWidth = 0.0f;
        float heightForWidth = -1.0f, measuredHeight = 0.0f;
    };

    float CanvasScale();
    const Font* ResolvedFont() const;
    // Written into an existing key so that its text keeps its buffer.
    void FillKey(Key& key, float scale, glm::ivec2 box) const;
    bool Refresh();
    void Build(float scale, glm::ivec2 box);
    // The face and its digits when the block is one run of digits drawable from the strip.
    const DigitGlyphs* DigitRun(FontFace*& face) const;
    void ComposePixels();
    bool DrawDigitRun(Renderer2D& r, glm::vec4 quad, glm::vec4 ink);
    void LayoutAt(const Key& key, HorizontalWrapMode wrap, VerticalWrapMode vertical, glm::ivec2 box,
                  int pixelSize, TextLayout& layout);
    void Measure(float scale);
    glm::vec2 BlockOffset(const Key& key) const;

    ResetOnCopy<Cache> cache_;
};

}  // namespace engine
