/*
 * Turns a label's string into pixels in stages: rich-text parsing, layout at a pixel size,
 * rasterizing, then a texture drawn as one quad. Refresh compares the current settings with the
 * key of the last build and calls Build only when they differ, so code that reads the built layout
 * goes through it first. A lone run of digits is drawn from a glyph strip instead, and its picture
 * is composed only on demand. Preferred sizes use a separate key and a shared scratch layout,
 * leaving the drawn layout untouched. Layouts count pixels downwards, rectangles count canvas
 * units upwards; the key's scale converts between them.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Renderer2D.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DigitGlyphs.h"
#include "engine/ui/Font.h"
#include "engine/ui/FontFace.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextRasterizer.h"
#include "engine/ui/UIDrawContext.h"
#include "engine/ui/detail/TextShaper.h"

namespace engine {
namespace {

// Shared scratch: labels are built one at a time on the main thread.
TextShaper& Shaper() {
    static TextShaper shaper;
    return shaper;
}
TextRasterizer& Rasterizer() {
    static TextRasterizer rasterizer;
    return rasterizer;
}
// Each measurement overwrites this layout, whichever label asks, so callers copy the width or
// height out at once and keep no reference.
TextLayout& MeasureLayout() {
    static TextLayout layout;
    return layout;
}
// DigitRun leaves the run's digits here and DrawDigitRun reads them straight afterwards;
// CaretOffset overwrites the same string, so it must not be called between the two.
std::string& Utf8Scratch() {
    static std::string utf8;
    return utf8;
}

// Canvas units to whole pixels, never below 1: size 24 at scale 1.5 gives 36, and size 0.3 at
// scale 1 rounds to 0 and is raised to 1.
int PixelSize(float size, float scale) {
    return std::max(1, static_cast<int>(std::lround(size * scale)));
}

// A word cut between two letters does not fit: a smaller size that keeps every word whole wins.
bool Fits(const TextLayout& layout, glm::ivec2 box, bool wrap) {
    if (layout.truncated || layout.brokenWord || layout.height > box.y) return false;
    // Wrapped text is checked line by line against the box, unwrapped text by the width of the
    // whole layout.
    return wrap ? std::all_of(layout.lines.begin(), layout.lines.end(),
                              [&](const TextLine& l) { return l.width <= box.x; })
                : layout.width <= box.x;
}

}  // namespace

const Font* Text::ResolvedFont() const {
    return font ? font : FontLibrary::Instance().Default();
}

float Text::CanvasScale() {
    Canvas* canvas = rectTransform()->rootCanvas();
    return canvas ? canvas->scaleFactor() : 1.0f;
}

// Whatever Build or Measure takes from the label is copied here. A new setting that affects the
// layout has to be added here and to the comparison in Refresh, or changing it would leave the old
// picture in place.
void Text::FillKey(Key& k, float scale, glm::ivec2 box) const {
    k.text = text;
    k.font = ResolvedFont();
    k.fontSize = fontSize;
    k.minSize = resizeTextMinSize;
    k.maxSize = resizeTextMaxSize;
    // Alpha is left out on purpose of the key: Draw multiplies it in, so fading a label does not
    // rebuild it.
    k.rgb = glm::vec3(color);
    k.alignment = alignment;
    k.wrap = horizontalOverflow;
    k.vertical = verticalOverflow;
    k.lineSpacing = lineSpacing;
    k.scale = scale;
    k.richText = supportRichText;
    k.bestFit = resizeTextForBestFit;
    k.direction = direction;
    k.box = box;
}

// Returns whether there is anything to draw. A digit run counts even though its pixels may not
// have been composed yet.
bool Text::Refresh() {
    Cache& c = *cache_;
    const float scale = CanvasScale();
    const glm::vec2 size = rectTransform()->placement().size;
    // The box is rounded to whole pixels before it is compared, so changes that round to the same
    // box cause no rebuild.
    const glm::ivec2 box(static_cast<int>(std::lround(size.x * scale)),
                         static_cast<int>(std::lround(size.y * scale)));
    const Key& k = c.key;
    // Field by field, so that an unchanged label makes no copy of its text.
    const bool same = c.valid && k.text == text && k.font == ResolvedFont() && k.fontSize == fontSize &&
                      k.minSize == resizeTextMinSize && k.maxSize == resizeTextMaxSize &&
                      k.rgb == glm::vec3(color) && k.alignment == alignment && k.wrap == horizontalOverflow &&
                      k.vertical == verticalOverflow && k.lineSpacing == lineSpacing && k.scale == scale &&
                      k.richText == supportRichText && k.bestFit == resizeTextForBestFit &&
                      k.direction == direction && k.box == box;
    if (!same) Build(scale, box);
    return c.digitRun || !c.pixels.empty();
}

void Text::LayoutAt(const Key& key, HorizontalWrapMode wrap, VerticalWrapMode vertical, glm::ivec2 box,
                    int pixelSize, TextLayout& layout) {
    TextShaper::Settings s;
    s.pixelSize = pixelSize;
    // A rectangle without width or height (not laid out yet) neither wraps nor cuts the text.
    s.wrapWidth = wrap == HorizontalWrapMode::Wrap ? std::max(box.x, 0) : 0;
    // As with wrapWidth, 0 means no limit.
    s.maxHeight = vertical == VerticalWrapMode::Truncate ? std::max(box.y, 0) : 0;
    s.lineSpacing = key.lineSpacing;
    s.horizontalAlign = AnchorX(key.alignment);
    s.direction = key.direction;
    Shaper().Layout(*key.font, s, layout);
}

void Text::Build(float scale, glm::ivec2 box) {
    Cache& c = *cache_;
    FillKey(c.key, scale, box);
    const Key& key = c.key;
    c.valid = true;
    ++c.rebuilds;
    // No caller here asks for caret index -2, so this discards the caret position cached for the
    // previous layout.
    c.caretIndex = -2;
    // Fills the text and colours that each LayoutAt call below reads from the same layout; they
    // are parsed once, however many sizes are tried.
    RichText::Parse(key.text, key.richText, glm::vec4(key.rgb, 1.0f), c.layout.text, c.layout.colors);
    int size = PixelSize(static_cast<float>(key.fontSize), key.scale);
    if (key.bestFit) {
        // The largest size in [min, max] that fits, by bisection; the smallest when none does.
        int lo = PixelSize(static_cast<float>(std::min(key.minSize, key.maxSize)), key.scale);
        int hi = PixelSize(static_cast<float>(std::max(key.minSize, key.maxSize)), key.scale);
        const bool wrap = key.wrap == HorizontalWrapMode::Wrap;
        // Stays at the minimum unless some probe fits. With limits of 10 and 40 pixels the first
        // probe is 25; if that fits the next is 33, and if that does not, 29. The search relies on
        // smaller sizes fitting whenever a larger one does.
        size = lo;
        while (lo <= hi) {
            const int mid = (lo + hi) / 2;
            // Probes lay out without the height limit, so that Fits sees the full height and can
            // compare it with the box itself.
            LayoutAt(key, key.wrap, VerticalWrapMode::Overflow, key.box, mid, c.layout);
            if (Fits(c.layout, key.box, wrap)) {
                size = mid;
                lo = mid + 1;
            } else {
                hi = mid - 1;
            }
        }
    }
    c.usedPixelSize = size;
    // The last probe may have been a size that did not fit, and probes ignore the vertical mode,
    // so the chosen size is laid out again with the label's own settings.
    LayoutAt(key, key.wrap, key.vertical, key.box, size, c.layout);
    FontFace* face = nullptr;
    c.digitRun = DigitRun(face) != nullptr;
    // For a digit run the pixels still hold an earlier picture; the flag makes ComposePixels
    // replace them before anyone reads them.
    c.pixelsStale = c.digitRun;
    if (!c.digitRun) Rasterizer().Render(c.layout, c.pixels);
    c.textureDirty = true;
}

// Returns the strip glyphs when the whole label is one left-to-right run of digits that can be
// drawn separately, otherwise null. The face is written only on success, and the digits stay in
// Utf8Scratch for the caller.
const DigitGlyphs* Text::DigitRun(FontFace*& face) const {
    const Cache& c = *cache_;
    const TextLayout& L = c.layout;
    if (L.lines.size() != 1 || L.runs.size() != 1 || L.width <= 0 || L.height <= 0) return nullptr;
    const TextRun& run = L.runs.front();
    if (!run.face || run.rtl()) return nullptr;
    std::string& utf8 = Utf8Scratch();
    TextShaper::RunUtf8(L, run, utf8);
    if (!DigitGlyphs::IsDigits(utf8)) return nullptr;
    const DigitGlyphs* digits = run.face->Digits(L.pixelSize);
    if (!digits || !digits->usable() || !digits->Separate(utf8) || !digits->strip()) return nullptr;
    face = run.face;
    return digits;
}

void Text::ComposePixels() {
    Cache& c = *cache_;
    if (!c.pixelsStale) return;
    c.pixelsStale = false;
    Rasterizer().Render(c.layout, c.pixels);
}

// Each digit a quad from the strip, where its picture would have put it: the same pixels as the
// composed picture (the glyphs do not share a column of ink), with no picture made per change.
bool Text::DrawDigitRun(Renderer2D& r, glm::vec4 quad, glm::vec4 ink) {
    FontFace* face = nullptr;
    const DigitGlyphs* digits = DigitRun(face);
    if (!digits) return false;
    const Cache& c = *cache_;
    const TextLayout& L = c.layout;
    const TextLine& line = L.lines.front();
    const TextRun& run = L.runs.front();
    const Texture* strip = digits->strip();
    // Screen pixels per layout pixel: a layout 40 wide on a quad 60 wide gives 1.5.
    const glm::vec2 unit(quad.z / static_cast<float>(L.width), quad.w / static_cast<float>(L.height));
    const float stripWidth = static_cast<float>(strip->width());
    // Aligns the strip's baseline with the line's; measured downwards from the top of the block.
    const int top = line.top + line.ascent - digits->ascent();
    const glm::vec4 color = ink * run.color;
    // The pen counts 64ths of a pixel and is cut to whole pixels only for placing, so fractions
    // add up: with advances of 1000 the digits start at 0, 15 and 31, not 0, 15 and 30.
    int pen = 0;
    for (char digit : Utf8Scratch()) {
        const float x = static_cast<float>(line.x + run.x + pen / 64),
                    w = static_cast<float>(digits->width(digit));
        const float h = static_cast<float>(digits->height());
        // Flips from y down to y up: with the quad's bottom at 100, height 30, top 4, digit height
        // 20 and unit 1, the digit's bottom lies at 106.
        const glm::vec4 rect(quad.x + x * unit.x, quad.y + quad.w - (static_cast<float>(top) + h) * unit.y,
                             w * unit.x, h * unit.y);
        const float u0 = static_cast<float>(digits->stripX(digit)) / stripWidth;
        r.DrawQuad(rect, color, strip, {u0, 0.0f, u0 + w / stripWidth, 1.0f});
        pen += digits->advance(digit);
    }
    return true;
}

const TextLayout& Text::layout() {
    Refresh();
    return cache_->layout;
}

// Back in canvas units: 36 pixels at scale 1.5 gives 24. With best fit this is the size the search
// chose.
float Text::fontSizeUsed() {
    Refresh();
    return static_cast<float>(cache_->usedPixelSize) / std::max(cache_->key.scale, 1e-6f);
}

// Builds and uploads each sample in turn so that later texts find buffers and texture already
// grown. The samples must not view this label's own text, which is moved out and overwritten
// during the loop.
void Text::Prepare(std::initializer_list<std::string_view> samples) {
    std::string own = std::move(text);
    Cache& c = *cache_;
    for (std::string_view sample : samples) {
        text.assign(sample);
        if (!Refresh()) continue;
        // Digit samples skip rasterizing in Build, so the picture has to be composed before the
        // upload.
        ComposePixels();
        if (!c.texture) c.texture = std::make_shared<Texture>();
        c.texture->Update(c.layout.width, c.layout.height, c.pixels.data());
        c.textureDirty = false;
    }
    text = std::move(own);
    c.valid = false;  // built again, in the room made, for its own text
}

const std::vector<uint8_t>& Text::pixels() {
    Refresh();
    ComposePixels();
    return cache_->pixels;
}

glm::ivec2 Text::pixelSize() {
    Refresh();
    return {cache_->layout.width, cache_->layout.height};
}

// Measures the text unwrapped at fontSize, ignoring best fit and the rectangle. Colour is not
// compared because it does not affect the size.
void Text::Measure(float scale) {
    Cache& c = *cache_;
    const Key& k = c.measureKey;
    const bool same = c.measureValid && k.text == text && k.font == ResolvedFont() &&
                      k.fontSize == fontSize && k.lineSpacing == lineSpacing && k.scale == scale &&
                      k.richText == supportRichText && k.direction == direction;
    if (same) return;
    FillKey(c.measureKey, scale, glm::ivec2(0));
    c.measureKey.wrap = HorizontalWrapMode::Overflow;
    c.measureKey.vertical = VerticalWrapMode::Overflow;
    c.measureValid = true;
    TextLayout& m = MeasureLayout();
    RichText::Parse(text, supportRichText, glm::vec4(1.0f), m.text, m.colors);
    LayoutAt(c.measureKey, c.measureKey.wrap, c.measureKey.vertical, c.measureKey.box,
             PixelSize(static_cast<float>(fontSize), scale), m);
    c.measuredWidth = static_cast<float>(m.width) / scale;
    // Marks the cached height as unset, since it belonged to the previous text or settings.
    c.heightForWidth = -1.0f;
}

float Text::preferredWidth() {
    Measure(CanvasScale());
    return cache_->measuredWidth;
}

float Text::preferredHeight() {
    return PreferredHeightFor(rectTransform()->placement().size.x);
}

float Text::PreferredHeightFor(float width) {
    const float scale = CanvasScale();
    Measure(scale);
    Cache& c = *cache_;
    if (c.heightForWidth == width) return c.measuredHeight;
    // Height 0 sets no limit, so the result is the full height at this width.
    const glm::ivec2 box(static_cast<int>(std::lround(width * scale)), 0);
    TextLayout& m = MeasureLayout();
    RichText::Parse(text, supportRichText, glm::vec4(1.0f), m.text, m.colors);
    LayoutAt(c.measureKey, horizontalOverflow, c.measureKey.vertical, box,
             PixelSize(static_cast<float>(fontSize), scale), m);
    c.heightForWidth = width;
    c.measuredHeight = static_cast<float>(m.height) / scale;
    return c.measuredHeight;
}

// Offset of the text block from the box's top-left corner, in layout pixels with y down. A
// 120-wide block in a 200-wide box at fraction 0.5 starts at 40; in a 100-wide box it starts at
// -10 and spills over both sides.
glm::vec2 Text::BlockOffset(const Key& key) const {
    const TextLayout& L = cache_->layout;
    const float x = std::round((key.box.x - L.width) * AnchorX(key.alignment)) - horizontalScroll;
    const float yFromTop = std::round((key.box.y - L.height) * AnchorYFromTop(key.alignment));
    return {x, yFromTop};
}

glm::vec4 Text::BlockScreenRect() {
    Refresh();
    const Cache& c = *cache_;
    const RectTransform::Placement p = rectTransform()->placement();
    const float scale = std::max(c.key.scale, 1e-6f);
    const glm::vec2 offset = BlockOffset(c.key);
    // Divides by the scale to return to canvas units and subtracts from the top edge, because y
    // points up there.
    const glm::vec2 leftTop(p.min.x + offset.x / scale, p.min.y + p.size.y - offset.y / scale);
    glm::vec2 screenLeftTop = p.origin + p.scale * leftTop;
    const glm::vec2 size = glm::vec2(c.layout.width, c.layout.height) * p.scale / scale;
    // Whole pixels when drawn at its own size, so glyphs stay crisp.
    if (std::abs(p.scale.x - scale) < 1e-4f && std::abs(p.scale.y - scale) < 1e-4f)
        screenLeftTop = glm::round(screenLeftTop);
    return {screenLeftTop.x, screenLeftTop.y - size.y, size.x, size.y};
}

// Returns the caret's x in layout pixels from the block's left edge, for an index in code points
// of the parsed text. Only the last index asked for is cached.
float Text::CaretOffset(int index) {
    Refresh();
    Cache& c = *cache_;
    if (c.caretIndex == index) return c.caretX;
    const TextLayout& L = c.layout;
    float x = 0.0f;
    if (!L.lines.empty()) {
        const TextLine* line = &L.lines.back();
        for (const TextLine& l : L.lines)
            if (static_cast<uint32_t>(index) <= l.end) {
                line = &l;
                break;
            }
        // Used when no run contains the index, as at the end of a line: the right edge, or the
        // left edge in a right-to-left paragraph.
        x = static_cast<float>(line->x + (line->rtlParagraph ? 0 : line->width));
        FontFace* primary = ResolvedFont()->primary();
        std::string& utf8 = Utf8Scratch();
        utf8.clear();
        for (uint32_t r = line->firstRun; r < line->firstRun + line->runCount; ++r) {
            const TextRun& run = L.runs[r];
            if (static_cast<uint32_t>(index) < run.start ||
                static_cast<uint32_t>(index) >= run.start + run.length)
                continue;
            for (uint32_t i = run.start; i < static_cast<uint32_t>(index); ++i)
                RichText::AppendUtf8(L.text[i], utf8);
            const int prefix = run.face->Measure(L.pixelSize, run.rtl(), utf8);
            // A right-to-left run grows from its right edge: with run.x 10, width 50 and prefix
            // 20, the caret is at 40 instead of 30, plus the line's own x.
            x = static_cast<float>(line->x + (run.rtl() ? run.x + run.width - prefix : run.x + prefix));
            // Keeps the prefix out of the trailing-space measurement below.
            utf8.clear();
            break;
        }
        // Spaces typed at the end of a line are not drawn, but the caret moves over them.
        if (static_cast<uint32_t>(index) > line->end && primary && !line->rtlParagraph) {
            for (uint32_t i = line->end; i < static_cast<uint32_t>(index) && i < L.text.size(); ++i)
                RichText::AppendUtf8(L.text[i], utf8);
            x += static_cast<float>(primary->Measure(L.pixelSize, false, utf8));
        }
    }
    c.caretIndex = index;
    c.caretX = x;
    return x;
}

// Finds the caret position nearest to a screen x, on the first line only; an empty layout gives 0.
int Text::CharacterIndexAt(float screenX) {
    const glm::vec4 block = BlockScreenRect();
    const TextLayout& L = layout();
    if (L.lines.empty()) return 0;
    const float scale = std::max(cache_->key.scale, 1e-6f);
    const float pixelsPerUnit = rectTransform()->placement().scale.x / scale;
    const float local = (screenX - block.x) / std::max(pixelsPerUnit, 1e-6f);
    const TextLine& line = L.lines.front();
    int best = static_cast<int>(line.start);
    float bestDistance = 1e30f;
    // Tries each position, because carets do not always move right as the index grows in
    // right-to-left runs. On a tie the lower index wins.
    for (uint32_t i = line.start; i <= line.end; ++i) {
        const float d = std::abs(CaretOffset(static_cast<int>(i)) - local);
        if (d < bestDistance) {
            bestDistance = d;
            best = static_cast<int>(i);
        }
    }
    return best;
}

void Text::Draw(UIDrawContext& context) {
    const bool hasInk = Refresh();
    if (!context.renderer) return;
    Cache& c = *cache_;
    Renderer2D& r = *context.renderer;
    const glm::vec4 t = tint();
    // The label's rgb is already in the pixels or run colours, so only the tint's rgb is applied
    // here; all the alphas meet in this one value.
    const glm::vec4 ink(glm::vec3(t), color.a * t.a * context.alpha);
    const bool clip = horizontalScroll != 0.0f;
    if (clip) r.PushClipRect(rectTransform()->screenRect());
    const glm::vec4 quad = BlockScreenRect();
    const bool turned = rotationDegrees() != 0.0f;
    // The strip path handles neither clipping nor rotation; those cases, and a refused digit run,
    // fall through to the composed picture.
    if (hasInk && ink.a > 0.0f && !(c.digitRun && !clip && !turned && DrawDigitRun(r, quad, ink))) {
        ComposePixels();
        if (c.textureDirty) {
            if (!c.texture) c.texture = std::make_shared<Texture>();
            c.texture->Update(c.layout.width, c.layout.height, c.pixels.data());
            c.textureDirty = false;
        }
        const RectTransform::Placement p = rectTransform()->placement();
        const glm::vec2 pivotScreen = p.origin + p.scale * (p.min + rectTransform()->pivot * p.size);
        // The rectangle's pivot as a fraction of the text quad, so the label turns about the
        // former. It may lie outside 0..1 when the block does not cover the pivot.
        const glm::vec2 pivot = (quad.z != 0.0f && quad.w != 0.0f)
                                    ? (pivotScreen - glm::vec2(quad.x, quad.y)) / glm::vec2(quad.z, quad.w)
                                    : glm::vec2(0.5f);
        r.DrawQuad(quad, ink, c.texture.get(), {0.0f, 0.0f, 1.0f, 1.0f}, rotationDegrees(), pivot);
    }
    // Drawn even when the text has no ink; a negative index means no caret.
    if (caretIndex >= 0) {
        const float scale = std::max(c.key.scale, 1e-6f);
        const RectTransform::Placement p = rectTransform()->placement();
        const float unit = p.scale.x / scale;
        const TextLayout& L = c.layout;
        FontFace* primary = ResolvedFont()->primary();
        const FontFace::Metrics m = primary ? primary->MetricsAt(c.usedPixelSize) : FontFace::Metrics{};
        const float lineHeight = static_cast<float>(
            L.lines.empty() ? m.ascent + m.descent : L.lines.front().ascent + L.lines.front().descent);
        // An empty field has no block: the caret sits where the first line would start.
        const float x = quad.x + CaretOffset(caretIndex) * unit;
        const float top =
            L.lines.empty()
                ? p.origin.y + p.scale.y * (p.min.y + p.size.y) -
                      std::round((c.key.box.y - lineHeight) * AnchorYFromTop(alignment)) * p.scale.y / scale
                : quad.y + quad.w;
        const float h = lineHeight * p.scale.y / scale;
        glm::vec4 caret = caretColor;
        caret.a *= context.alpha;
        // At least one screen pixel wide, so the caret does not vanish at small scales.
        r.DrawQuad({x, top - h, std::max(1.0f, 2.0f * unit), h}, caret);
    }
    if (clip) r.PopClipRect();
}

}  // namespace engine
