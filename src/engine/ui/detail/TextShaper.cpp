/*
 * Turns a layout's code points and colours into positioned lines of runs. Layout cuts the text at
 * newlines and takes each paragraph through Levels, Faces and Paragraph in that order, since the
 * later steps read the per-code-point arrays filled by the earlier ones. Paragraph chooses line
 * ends by measuring ranges and hands each line to EmitLine, which appends its runs in visual
 * order. PlaceLines runs last, over all lines together. These steps share the layout pointer and
 * scratch buffers, so one shaper works on one layout at a time.
 */
#include "engine/ui/detail/TextShaper.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Font.h"
#include "engine/ui/FontFace.h"
#include "engine/ui/RichText.h"

namespace engine {
namespace {

constexpr size_t kFirstRuns = 8;
constexpr size_t kFirstLines = 4;

bool IsSpace(char32_t c) {
    return c == U' ' || c == U'\t' || c == 0x3000 || c == 0xa0;
}

// Scripts written without spaces between words: a line may break between any two of them.
bool IsCjk(char32_t c) {
    return (c >= 0x2e80 && c <= 0x9fff) || (c >= 0xf900 && c <= 0xfaff) || (c >= 0xff00 && c <= 0xffef) ||
           (c >= 0x20000 && c <= 0x2fa1f);
}

// CJK punctuation that must not begin a line, or not end one.
bool NoBreakBefore(char32_t c) {
    static constexpr char32_t kList[] = {0x3001, 0x3002, 0xff0c, 0xff0e, 0xff01, 0xff1f,
                                         0x300d, 0x300f, 0xff09, 0x3011, 0x30fc, 0xff1a,
                                         0xff1b, U'!',   U'?',   U',',   U'.',   U')'};
    return std::find(std::begin(kList), std::end(kList), c) != std::end(kList);
}
bool NoBreakAfter(char32_t c) {
    return c == 0x300c || c == 0x300e || c == 0xff08 || c == 0x3010 || c == U'(';
}

}  // namespace

void TextShaper::RunUtf8(const TextLayout& layout, const TextRun& run, std::string& out) {
    out.clear();
    for (uint32_t i = run.start; i < run.start + run.length; ++i) RichText::AppendUtf8(layout.text[i], out);
}

void TextShaper::Layout(const Font& font, const Settings& settings, TextLayout& layout) {
    layout_ = &layout;
    settings_ = settings;
    settings_.pixelSize = std::max(settings_.pixelSize, 1);
    layout.runs.clear();
    layout.lines.clear();
    // A label's first layout sizes its lists once instead of doubling them run by run.
    if (layout.runs.capacity() == 0) layout.runs.reserve(kFirstRuns);
    if (layout.lines.capacity() == 0) layout.lines.reserve(kFirstLines);
    layout.width = layout.height = 0;
    layout.pixelSize = settings_.pixelSize;
    layout.truncated = false;
    layout.brokenWord = false;
    // EmitLine reads a colour for each code point, so the list must match the text in length;
    // missing entries become white.
    if (layout.colors.size() != layout.text.size()) layout.colors.resize(layout.text.size(), glm::vec4(1.0f));
    FontFace* primary = font.primary();
    if (!primary) return;
    FontFace::Metrics m = primary->MetricsAt(settings_.pixelSize);
    primaryLineSkip_ = m.lineSkip;
    primaryAscent_ = m.ascent;
    primaryDescent_ = m.descent;

    const size_t n = layout.text.size();
    types_.resize(n);
    brackets_.resize(n);
    levels_.resize(n);
    faces_.resize(n);
    uint32_t begin = 0;
    // Runs up to and including n, so the last paragraph needs no newline after it. "a\n" gives [0,
    // 1) and the empty [2, 2), and empty text still gives one blank line.
    for (uint32_t i = 0; i <= n; ++i) {
        if (i < n && layout.text[i] != U'\n') continue;
        uint32_t end = i;
        if (end > begin && layout.text[end - 1] == U'\r') --end;
        Levels(begin, end);
        Faces(font, begin, end);
        Paragraph(begin, end);
        begin = i + 1;
    }
    PlaceLines();
}

void TextShaper::Levels(uint32_t begin, uint32_t end) {
    // An empty paragraph keeps this value, so with automatic direction it counts as left to right.
    rtlParagraph_ = settings_.direction == TextDirection::RightToLeft;
    if (end == begin) return;
    const auto* str = reinterpret_cast<const FriBidiChar*>(layout_->text.data() + begin);
    const auto len = static_cast<FriBidiStrIndex>(end - begin);
    fribidi_get_bidi_types(str, len, types_.data() + begin);
    fribidi_get_bracket_types(str, len, types_.data() + begin, brackets_.data() + begin);
    // FRIBIDI_PAR_ON lets the text decide the direction. The call below writes the resolved
    // direction back into base, which is what the last line reads.
    FriBidiParType base = settings_.direction == TextDirection::LeftToRight   ? FRIBIDI_PAR_LTR
                          : settings_.direction == TextDirection::RightToLeft ? FRIBIDI_PAR_RTL
                                                                              : FRIBIDI_PAR_ON;
    FriBidiLevel ok = fribidi_get_par_embedding_levels_ex(types_.data() + begin, brackets_.data() + begin,
                                                          len, &base, levels_.data() + begin);
    if (ok == 0) {  // out of memory inside FriBidi: draw it left to right rather than nothing
        std::fill(levels_.begin() + begin, levels_.begin() + end, FriBidiLevel(0));
        base = FRIBIDI_PAR_LTR;
    }
    rtlParagraph_ = FRIBIDI_IS_RTL(base);
}

void TextShaper::Faces(const Font& font, uint32_t begin, uint32_t end) {
    FontFace* previous = nullptr;
    for (uint32_t i = begin; i < end; ++i) {
        char32_t c = layout_->text[i];
        bool strong = FRIBIDI_IS_STRONG(types_[i]);
        // Keeps a space or comma in the run of the word before it, where a change of face would
        // split the run. At the start of a paragraph there is no previous face, so the font is
        // asked.
        if (!strong && previous && previous->Provides(c)) {
            faces_[i] = previous;
            continue;
        }
        faces_[i] = font.FaceFor(c);
        previous = faces_[i];
    }
}

// Splits only where the face or the direction (odd or even level) changes. Reads faces_ and
// levels_, so it is valid only for the text last passed to Layout. Pieces without a face add no
// width.
int TextShaper::MeasureRange(const TextLayout& layout, uint32_t begin, uint32_t end) {
    int width = 0;
    for (uint32_t i = begin; i < end;) {
        uint32_t j = i + 1;
        while (j < end && faces_[j] == faces_[i] && (levels_[j] & 1) == (levels_[i] & 1)) ++j;
        utf8_.clear();
        for (uint32_t k = i; k < j; ++k) RichText::AppendUtf8(layout.text[k], utf8_);
        if (faces_[i]) width += faces_[i]->Measure(settings_.pixelSize, (levels_[i] & 1) != 0, utf8_);
        i = j;
    }
    return width;
}

// Returns the start of the next segment, or end if there is no break. Spaces stay with the segment
// before them: "ab cd" from 0 gives 3.
uint32_t TextShaper::NextBreak(uint32_t from, uint32_t end) const {
    const std::u32string& t = layout_->text;
    for (uint32_t i = from + 1; i < end; ++i) {
        char32_t a = t[i - 1], b = t[i];
        if (IsSpace(a) && !IsSpace(b)) return i;
        if (IsSpace(b)) continue;
        if ((IsCjk(a) || IsCjk(b)) && !NoBreakBefore(b) && !NoBreakAfter(a)) return i;
        // A hyphen allows a break only when a non-space stands before it in the same segment:
        // "well-known" breaks at 5, while "-5" stays whole.
        if (a == U'-' && i >= from + 2 && !IsSpace(t[i - 2])) return i;
    }
    return end;
}

// The longest prefix of [begin, end) that fits the wrap width, never less than one code point.
uint32_t TextShaper::FitChars(uint32_t begin, uint32_t end) {
    // The first code point is taken unmeasured, so the caller always moves forward. Each longer
    // prefix is measured whole, because shaping can make its width differ from the sum of its
    // characters.
    uint32_t k = begin + 1;
    while (k < end && MeasureRange(*layout_, begin, k + 1) <= settings_.wrapWidth) ++k;
    return k;
}

void TextShaper::Paragraph(uint32_t begin, uint32_t end) {
    const std::u32string& t = layout_->text;
    if (settings_.wrapWidth <= 0) {
        EmitLine(begin, end);
        return;
    }
    uint32_t lineStart = begin;
    int lineWidth = 0;
    for (uint32_t i = begin; i < end;) {
        uint32_t segEnd = NextBreak(i, end);
        uint32_t visibleEnd = segEnd;
        while (visibleEnd > i && IsSpace(t[visibleEnd - 1])) --visibleEnd;
        // Trailing spaces are left out of the fit test, since EmitLine drops them at a line end.
        // With a wrap width of 100, a 95 wide word followed by a 10 wide space still fits.
        int visible = MeasureRange(*layout_, i, visibleEnd);
        // At a wrap width of 100, a line at 70 cannot take a segment of 40. The line ends before
        // the segment, which is then tried again as the start of the next line, where this branch
        // cannot be taken.
        if (lineStart < i && lineWidth + visible > settings_.wrapWidth) {
            EmitLine(lineStart, i);
            lineStart = i;
            lineWidth = 0;
            continue;
        }
        // A segment too wide even for a line of its own is cut, and the rest starts the next line.
        // A single code point that is too wide cannot be cut, so it falls through and overflows.
        if (lineStart == i && visible > settings_.wrapWidth) {
            uint32_t cut = FitChars(i, visibleEnd);
            if (cut < visibleEnd) {
                layout_->brokenWord = true;
                EmitLine(i, cut);
                lineStart = i = cut;
                continue;
            }
        }
        // The spaces count now, because another segment may follow them on this line.
        lineWidth += visible + (segEnd > visibleEnd ? MeasureRange(*layout_, visibleEnd, segEnd) : 0);
        i = segEnd;
    }
    // Also reached for an empty paragraph, which is how blank lines get a line of their own.
    EmitLine(lineStart, end);
}

void TextShaper::EmitLine(uint32_t begin, uint32_t end) {
    TextLayout& L = *layout_;
    uint32_t visibleEnd = end;
    while (visibleEnd > begin && IsSpace(L.text[visibleEnd - 1])) --visibleEnd;
    TextLine line;
    line.start = begin;
    line.end = visibleEnd;
    line.firstRun = static_cast<uint32_t>(L.runs.size());
    line.rtlParagraph = rtlParagraph_;
    for (uint32_t i = begin; i < visibleEnd;) {
        uint32_t j = i + 1;
        // Unlike MeasureRange, this also splits on colour and on the exact level, since a run
        // carries one of each and ReorderRuns moves whole runs.
        while (j < visibleEnd && faces_[j] == faces_[i] && levels_[j] == levels_[i] &&
               L.colors[j] == L.colors[i])
            ++j;
        TextRun run;
        run.start = i;
        run.length = j - i;
        run.face = faces_[i];
        run.color = L.colors[i];
        run.level = static_cast<uint8_t>(levels_[i]);
        RunUtf8(L, run, utf8_);
        run.width = run.face ? run.face->Measure(L.pixelSize, run.rtl(), utf8_) : 0;
        L.runs.push_back(run);
        i = j;
    }
    line.runCount = static_cast<uint32_t>(L.runs.size()) - line.firstRun;
    // Must come before the loop below, which hands out x from left to right in visual order.
    ReorderRuns(line.firstRun, line.runCount);
    int x = 0;
    // A line without runs takes the primary face's metrics, so that it still has a height.
    line.ascent = line.runCount ? 0 : primaryAscent_;
    line.descent = line.runCount ? 0 : primaryDescent_;
    for (uint32_t r = line.firstRun; r < line.firstRun + line.runCount; ++r) {
        TextRun& run = L.runs[r];
        run.x = x;
        x += run.width;
        FontFace::Metrics m = run.face ? run.face->MetricsAt(L.pixelSize) : FontFace::Metrics{};
        line.ascent = std::max(line.ascent, m.ascent);
        line.descent = std::max(line.descent, m.descent);
    }
    line.width = x;
    L.lines.push_back(line);
}

// Rule L2 of the bidi algorithm, on whole runs: from the highest level down to the lowest odd
// one, reverse every stretch of runs at that level or above.
void TextShaper::ReorderRuns(uint32_t first, uint32_t count) {
    if (count < 2) return;
    auto* runs = layout_->runs.data() + first;
    uint8_t highest = 0, lowestOdd = 255;
    for (uint32_t i = 0; i < count; ++i) {
        highest = std::max(highest, runs[i].level);
        if (runs[i].level & 1) lowestOdd = std::min(lowestOdd, runs[i].level);
    }
    // Runs A to E with levels 0 1 2 2 1 become A B D C E at level 2, then A E C D B at level 1.
    // Without an odd level, lowestOdd stays 255 and nothing moves.
    for (int level = highest; level >= lowestOdd && lowestOdd != 255; --level) {
        for (uint32_t i = 0; i < count;) {
            if (runs[i].level < level) {
                ++i;
                continue;
            }
            uint32_t j = i;
            while (j < count && runs[j].level >= level) ++j;
            std::reverse(runs + i, runs + j);
            i = j;
        }
    }
}

void TextShaper::PlaceLines() {
    TextLayout& L = *layout_;
    int top = 0;
    size_t kept = 0;
    for (TextLine& line : L.lines) {
        int height = std::max(primaryLineSkip_, line.ascent + line.descent);
        if (settings_.maxHeight > 0 && kept > 0 && top + height > settings_.maxHeight) {
            L.truncated = true;
            break;
        }
        line.top = top;
        // Taken from this line's own bottom, so spacing after the last line adds nothing: two
        // lines of 30 at spacing 1.5 have tops 0 and 45 and a total height of 75.
        L.height = top + height;
        top += static_cast<int>(std::lround(height * settings_.lineSpacing));
        L.width = std::max(L.width, line.width);
        ++kept;
    }
    if (kept < L.lines.size()) {
        // Runs are stored line after line, so cutting after the last kept line's runs removes just
        // those of the dropped lines.
        L.runs.resize(kept ? L.lines[kept - 1].firstRun + L.lines[kept - 1].runCount : 0);
        L.lines.resize(kept);
    }
    // A second pass, because the block width is known only once all kept lines are seen. A 120
    // wide line in a 200 wide block, centred at 0.5, gets x = 40.
    for (TextLine& line : L.lines)
        line.x = static_cast<int>(std::lround((L.width - line.width) * settings_.horizontalAlign));
}

}  // namespace engine
