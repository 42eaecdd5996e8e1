/*
 * Checks the way from tagged UTF-8 to pixels: RichText strips colour tags, TextShaper splits the
 * remaining characters into lines and runs using the faces a Font offers, and TextRasterizer
 * paints the layout. The first group of tests works on these pieces directly through the small
 * helpers, with fonts taken from the shared FontLibrary. The digit test compares glyphs prepared
 * in advance with SDL_ttf's own output. The last tests put a Text component on the UI fixture and
 * check when it rebuilds its picture, where it places the text block and how it chooses a size.
 */
#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <string>

#include "UiFixture.h"
#include "engine/core/Transform.h"
#include "engine/platform/AssetReader.h"
#include "engine/ui/DigitGlyphs.h"
#include "engine/ui/Font.h"
#include "engine/ui/FontFace.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/TextRasterizer.h"
#include "engine/ui/detail/TextShaper.h"

using namespace engine;

namespace {

// Parse has to run first: it fills the layout's text and per-character colours, which Layout then
// divides into runs and lines. With default settings the tests get no wrapping of their own
// choosing, just the shaper's defaults.
TextLayout Shape(const Font& font, const std::string& utf8, TextShaper::Settings settings = {}) {
    TextLayout layout;
    RichText::Parse(utf8, true, glm::vec4(1.0f), layout.text, layout.colors);
    TextShaper shaper;
    shaper.Layout(font, settings, layout);
    return layout;
}

// The characters belong to the layout, not the run, so both are needed to recover a run's text.
std::string RunText(const TextLayout& layout, const TextRun& run) {
    std::string out;
    TextShaper::RunUtf8(layout, run, out);
    return out;
}

// Parses with tags enabled and encodes the surviving characters again, dropping the colours. What
// comes back is the text a player would see, including any tag that was left literal.
std::string Plain(const std::string& utf8) {
    std::u32string text;
    std::vector<glm::vec4> colors;
    RichText::Parse(utf8, true, glm::vec4(1.0f), text, colors);
    std::string out;
    for (char32_t c : text) RichText::AppendUtf8(c, out);
    return out;
}

const Font& Latin() {
    return *FontLibrary::Instance().Get(FontScript::Latin);
}

TEST(TextShaping, FontsForEveryLanguageComeFromTheShippedAssets) {
    const std::string fonts = engine::AssetReader::Shipped().PathOf("fonts/");
    for (const char* code : {"EN", "RU", "VN", "SA", "JP", "KR", "CN"}) {
        for (FontWeight weight : {FontWeight::Regular, FontWeight::Bold}) {
            const Font* font = FontLibrary::Instance().ForLanguage(code, weight);
            ASSERT_NE(font->primary(), nullptr) << code;
            // Searching backwards from position 0 can match only at the very start, so a result of
            // 0 means the path begins with the shipped font folder. Fallback faces are checked as
            // well as the primary one.
            for (const FontFace* face : font->faces())
                EXPECT_EQ(face->path().rfind(fonts, 0), 0u) << code << ": " << face->path();
        }
    }
    // Japanese and Chinese share many code points that are drawn differently, so the primary face
    // has to follow the language and not just cover the characters.
    EXPECT_NE(FontLibrary::Instance().ForLanguage("SA")->primary()->name().find("Arabic"), std::string::npos);
    EXPECT_NE(FontLibrary::Instance().ForLanguage("JP")->primary()->name().find("CJK JP"), std::string::npos);
    EXPECT_NE(FontLibrary::Instance().ForLanguage("CN")->primary()->name().find("CJK SC"), std::string::npos);
}

// Each CJK face keeps only its own language's characters; the other two stand in for the rest,
// so a Korean name shows on a Japanese board and a rare hanzi in an English label.
TEST(TextShaping, CharactersOutsideAFacesSetAreDrawnByAnotherFace) {
    const Font& japanese = *FontLibrary::Instance().ForLanguage("JP");
    const Font& english = *FontLibrary::Instance().ForLanguage("EN");
    for (char32_t c : {U'\uD7A3', U'\uAC01', U'\u4E2B'}) {  // Hangul syllables, a GB 2312 hanzi
        // The chosen face is asked itself whether it has the character, so a fallback that merely
        // returns some face does not pass.
        EXPECT_TRUE(japanese.FaceFor(c)->Provides(c)) << static_cast<unsigned>(c);
        EXPECT_TRUE(english.FaceFor(c)->Provides(c)) << static_cast<unsigned>(c);
    }
    EXPECT_NE(japanese.FaceFor(U'\uD7A3')->name().find("CJK KR"), std::string::npos);
    // Hiragana stays with the Japanese font's own face; only characters outside it move to
    // another.
    EXPECT_NE(japanese.FaceFor(U'\u3042')->name().find("CJK JP"), std::string::npos);
}

TEST(TextShaping, MixedTextSplitsIntoRunsInVisualOrder) {
    // Left-to-right paragraph: Latin and digits first, the Arabic word after them, right to left.
    TextLayout ltr = Shape(Latin(), "abc 123 عربي");
    ASSERT_EQ(ltr.lines.size(), 1u);
    ASSERT_EQ(ltr.runs.size(), 2u);
    EXPECT_FALSE(ltr.lines[0].rtlParagraph);
    // The space between the two scripts has no direction of its own and takes the paragraph's.
    // Here it joins the Latin run; in the right-to-left case below it joins the Arabic one.
    EXPECT_EQ(RunText(ltr, ltr.runs[0]), "abc 123 ");
    EXPECT_FALSE(ltr.runs[0].rtl());
    EXPECT_EQ(RunText(ltr, ltr.runs[1]), "عربي");
    EXPECT_TRUE(ltr.runs[1].rtl());
    EXPECT_NE(ltr.runs[0].face, ltr.runs[1].face) << "the Arabic word needs the Arabic face";
    // The second run starts exactly where the first ends, with no gap or overlap.
    EXPECT_EQ(ltr.runs[1].x, ltr.runs[0].width);

    // Right-to-left paragraph (it starts with Arabic): the Arabic word is read first, so it is
    // drawn at the right; the embedded "abc 123" keeps its own left-to-right order.
    TextLayout rtl = Shape(*FontLibrary::Instance().ForLanguage("SA"), "عربي abc 123");
    ASSERT_EQ(rtl.runs.size(), 2u);
    EXPECT_TRUE(rtl.lines[0].rtlParagraph);
    // Runs are stored from left to right as drawn, so the Latin run comes first although it is
    // read second. The text inside a run stays in reading order, which is why the Arabic run ends
    // with its space.
    EXPECT_EQ(RunText(rtl, rtl.runs[0]), "abc 123");
    EXPECT_FALSE(rtl.runs[0].rtl());
    EXPECT_EQ(RunText(rtl, rtl.runs[1]), "عربي ");
    EXPECT_TRUE(rtl.runs[1].rtl());
    EXPECT_GT(rtl.runs[1].x, rtl.runs[0].x);
}

TEST(TextShaping, ArabicShapesAsOneRightToLeftRunWithTheArabicFace) {
    const Font& arabic = *FontLibrary::Instance().ForLanguage("SA");
    TextLayout layout = Shape(arabic, "مرحبا");
    ASSERT_EQ(layout.runs.size(), 1u);
    EXPECT_TRUE(layout.runs[0].rtl());
    EXPECT_EQ(layout.runs[0].face, arabic.primary());
    // Joined letters are shaped as one word: narrower than the same letters one by one.
    FontFace* face = arabic.primary();
    int separate = 0;
    // Measured alone, each letter takes its wider isolated form. The comparison means something
    // only while 24 matches the pixel size that Shape uses by default.
    for (const char* letter : {"م", "ر", "ح", "ب", "ا"}) separate += face->Measure(24, true, letter);
    EXPECT_LT(layout.runs[0].width, separate);
}

TEST(TextShaping, ColourTagsNestAndUnknownOrUnmatchedTagsStayLiteral) {
    std::u32string text;
    std::vector<glm::vec4> colors;
    RichText::Parse("a<color=red>b<color=#00FF0080>c</color>d</color>e", true, glm::vec4(1.0f), text, colors);
    // Must stop the test on a mismatch, because the checks below index one colour per character,
    // up to colors[4].
    ASSERT_EQ(text, U"abcde");
    EXPECT_EQ(colors[0], glm::vec4(1.0f));
    EXPECT_EQ(colors[1], glm::vec4(1, 0, 0, 1));
    // A closing tag returns to the enclosing colour, not to the base: a is white, b red, c green,
    // d red again and e white. The last byte of the hex colour is alpha, so 80 gives 128 / 255,
    // compared with a tolerance because it is not exact in binary.
    EXPECT_NEAR(colors[2].g, 1.0f, 1e-6f);
    EXPECT_NEAR(colors[2].a, 128.0f / 255.0f, 1e-6f);
    EXPECT_EQ(colors[3], glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(colors[4], glm::vec4(1.0f));

    struct Case {
        const char* in;
        const char* shown;
    };
    // A tag is removed only as part of a valid pair. A missing end, a stray end or an unknown
    // colour name leaves all of it visible, while named colours, quoted hex values and line breaks
    // are accepted.
    for (Case c :
         {Case{"<b>bold</b>", "<b>bold</b>"}, Case{"<color=red>open", "<color=red>open"},
          Case{"x</color>", "x</color>"}, Case{"<color=nocolour>y</color>", "<color=nocolour>y</color>"},
          Case{"Double tap to\nuse <color=lime>HOVERBOARD</color>", "Double tap to\nuse HOVERBOARD"},
          Case{"<color=\"#FF0000\">q</color>", "q"}, Case{"a < b > c", "a < b > c"}})
        EXPECT_EQ(Plain(c.in), c.shown) << c.in;
}

TEST(TextShaping, WrapsAtSpacesAndBetweenCjkCharacters) {
    TextShaper::Settings settings;
    settings.wrapWidth = 120;
    TextLayout words = Shape(Latin(), "one two three four five six", settings);
    ASSERT_GT(words.lines.size(), 1u);
    for (const TextLine& line : words.lines) {
        EXPECT_LE(line.width, 120);
        // line.start indexes the layout's whole text, so this looks at the first character of each
        // line.
        EXPECT_NE(words.text[line.start], U' ') << "a line never starts with the space it broke at";
    }
    // The sentence has no spaces, so every break must fall between two characters.
    TextLayout cjk =
        Shape(*FontLibrary::Instance().ForLanguage("JP"), "日本語のテキストは空白なしで折り返す", settings);
    EXPECT_GT(cjk.lines.size(), 1u);
    for (const TextLine& line : cjk.lines) EXPECT_LE(line.width, 120);
    // A word longer than the line is cut between letters rather than overflowing.
    TextLayout longWord = Shape(Latin(), "Supercalifragilisticexpialidocious", settings);
    EXPECT_GT(longWord.lines.size(), 1u);
    for (const TextLine& line : longWord.lines) EXPECT_LE(line.width, 120);
    EXPECT_TRUE(longWord.brokenWord) << "and the layout says so";
    EXPECT_FALSE(words.brokenWord);

    // Here the line break in the text makes the second line. Line tops grow downwards, so the
    // later line has the larger value.
    TextLayout breaks = Shape(Latin(), "COMPETITOR\n(Need to reset)");
    ASSERT_EQ(breaks.lines.size(), 2u);
    EXPECT_GT(breaks.lines[1].top, breaks.lines[0].top);
}

TEST(TextShaping, ColourTagColoursOnlyItsSpan) {
    TextLayout layout = Shape(Latin(), "WW<color=red>WW</color>WW", TextShaper::Settings{.pixelSize = 32});
    // All six letters share a face and a direction, so the colour change alone splits them into
    // three runs.
    ASSERT_EQ(layout.runs.size(), 3u);
    EXPECT_EQ(layout.runs[1].color, glm::vec4(1, 0, 0, 1));
    std::vector<uint8_t> px;
    ASSERT_TRUE(TextRasterizer().Render(layout, px));
    // Scans columns x0 up to but not including x1 over the full height. It returns the red count
    // and overwrites white on each call, so white has to be checked before the next call.
    auto countRed = [&](int x0, int x1, int& white) {
        int red = 0;
        white = 0;
        for (int y = 0; y < layout.height; ++y)
            for (int x = x0; x < x1; ++x) {
                // Rows are packed without padding, four bytes to a pixel: in a layout 100 wide, x
                // 5 on row 2 starts at (2 * 100 + 5) * 4 = 820. The cast widens the sum before it
                // is multiplied.
                const uint8_t* p = &px[(static_cast<size_t>(y) * layout.width + x) * 4];
                // Faint edge pixels are skipped so that only solid parts of the letters count
                // towards a colour.
                if (p[3] < 200) continue;
                if (p[0] > 200 && p[1] < 40 && p[2] < 40) ++red;
                if (p[0] > 200 && p[1] > 200 && p[2] > 200) ++white;
            }
        return red;
    };
    const TextRun& mid = layout.runs[1];
    int white = 0;
    // The ranges stop a pixel short of the neighbouring run, because a glyph's edge can spill
    // slightly over the boundary.
    EXPECT_EQ(countRed(0, layout.runs[0].width - 1, white), 0);
    EXPECT_GT(white, 20);
    EXPECT_GT(countRed(mid.x + 1, mid.x + mid.width - 1, white), 20);
    EXPECT_EQ(white, 0);
    EXPECT_EQ(countRed(layout.runs[2].x + 1, layout.width, white), 0);
    EXPECT_GT(white, 20);
}

// Counting labels (score, coins) are drawn from the font's digits made once: for the faces and
// sizes the game uses they are taken, and give the very widths and pixels the font library
// gives for the whole run.
TEST(TextShaping, RunsOfDigitsComeFromTheDigitsDrawnOnceExactlyAsTheFontLibraryDrawsThem) {
    for (const char* language : {"EN", "SA", "JP"}) {
        FontFace* face = FontLibrary::Instance().ForLanguage(language)->primary();
        ASSERT_NE(face, nullptr);
        for (int size : {20, 27, 36, 45, 54}) {
            SCOPED_TRACE(std::string(language) + " at " + std::to_string(size));
            const DigitGlyphs* digits = face->Digits(size);
            ASSERT_NE(digits, nullptr);
            EXPECT_TRUE(digits->usable());
            // The expectation above has already recorded the failure; going on lets the remaining
            // sizes and languages still be checked.
            if (!digits->usable()) continue;
            TTF_Font* font = face->Get(size, false);
            // The samples cover leading zeros, every digit, a single digit, and a run of 20 digits
            // too large for a 64-bit integer, so digits have to be handled as text.
            for (const std::string run : {"0004172", "1234567890", "7", "98765432109876543210"}) {
                int w = 0, h = 0;
                ASSERT_EQ(TTF_SizeUTF8(font, run.c_str(), &w, &h), 0);
                EXPECT_EQ(face->Measure(size, false, run), w) << run;
                SDL_Surface* s = TTF_RenderUTF8_Blended(font, run.c_str(), SDL_Color{255, 255, 255, 255});
                ASSERT_NE(s, nullptr);
                // Converting to a known format puts alpha in the top eight bits of each pixel,
                // whatever format the font library returned. As the text is white, alpha alone
                // carries the glyph's coverage.
                SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
                std::vector<uint8_t> alpha;
                int cw = 0, ch = 0;
                digits->Coverage(run, alpha, cw, ch);
                EXPECT_EQ(ch, argb->h);
                int differing = 0;
                // The smaller height keeps both buffers in bounds; a height difference is already
                // reported above.
                for (int y = 0; y < std::min(ch, argb->h); ++y) {
                    // Rows are pitch bytes apart, which can be more than the width times four, so
                    // the offset is added to a byte pointer before the cast.
                    const auto* row = reinterpret_cast<const uint32_t*>(static_cast<uint8_t*>(argb->pixels) +
                                                                        y * argb->pitch);
                    // Covers the wider of the two pictures and treats missing columns as empty. If
                    // cw were 62 and the surface 60 wide, columns 60 and 61 would match only with
                    // zero coverage.
                    for (int x = 0; x < std::max(cw, argb->w); ++x) {
                        const int expected = x < argb->w ? static_cast<int>(row[x] >> 24) : 0;
                        const int got = x < cw ? alpha[static_cast<size_t>(y) * cw + x] : 0;
                        differing += expected != got;
                    }
                }
                EXPECT_EQ(differing, 0) << run;
                // The conversion made a second surface, so both have to be freed.
                SDL_FreeSurface(argb);
                SDL_FreeSurface(s);
            }
        }
    }
    EXPECT_FALSE(DigitGlyphs::IsDigits("12a"));
    EXPECT_FALSE(DigitGlyphs::IsDigits(""));
}

using TextLabel = UiFixture;

TEST_F(TextLabel, UnchangedLabelIsNotRebuiltAndFadingOrScalingReuseThePicture) {
    auto* label = Rect("Label", {10, 10}, {300, 60})->gameObject()->AddComponent<Text>();
    label->text = "Tap to play";
    label->fontSize = 30;
    Step();
    const int built = label->rebuildCount();
    EXPECT_EQ(built, 1);
    EXPECT_EQ(label->pixelSize().y, label->layout().height);
    // 30 units at a scale of 1.125 are 33.75 pixels. The tolerance accepts 33.25 to 34.25, so
    // rounding to 34 passes but 33 does not.
    EXPECT_NEAR(label->layout().pixelSize, 30 * 1.125, 0.5) << "laid out at the screen's real pixel size";
    for (int i = 0; i < 5; ++i) Step();
    // Alpha and the transform's scale can be applied while drawing the existing picture, so
    // neither may raise the rebuild count.
    label->color.a = 0.3f;
    label->transform()->SetLocalScale({1.0f, 0.4f, 1.0f});
    Step();
    EXPECT_EQ(label->rebuildCount(), built);

    struct Change {
        const char* what;
        std::function<void()> apply;
    };
    // The changes pile up on one label, so each case compares with the count taken just before it.
    for (const Change& c : {Change{"text", [&] { label->text = "Play"; }},
                            Change{"colour",
                                   [&] {
                                       // Alpha keeps the 0.3 set earlier, so the rebuild comes
                                       // from the red, green and blue change alone.
                                       label->color = {1, 0, 0, 0.3f};
                                   }},
                            Change{"size", [&] { label->fontSize = 20; }},
                            Change{"rect", [&] { label->rectTransform()->sizeDelta.x = 200; }},
                            Change{"font", [&] { label->font = FontLibrary::Instance().ForLanguage("JP"); }},
                            Change{"alignment", [&] { label->alignment = TextAnchor::MiddleRight; }}}) {
        const int before = label->rebuildCount();
        c.apply();
        Step();
        // The first step picks up the change; the second shows that the label settles, since
        // another rebuild would make the count two higher.
        Step();
        EXPECT_EQ(label->rebuildCount(), before + 1) << c.what;
    }
}

TEST_F(TextLabel, AlignmentPlacesTheBlockAndBestFitShrinks) {
    auto* label = Rect("Label", {40, 100}, {400, 200})->gameObject()->AddComponent<Text>();
    label->text = "Right";
    label->alignment = TextAnchor::LowerRight;
    // Rects are x, y, width, height with y at the bottom edge, so x + z is the right side. No Step
    // runs in this test: the label has to work out its block, size and layout from the current
    // properties when asked.
    const glm::vec4 rect = label->rectTransform()->screenRect();
    glm::vec4 block = label->BlockScreenRect();
    EXPECT_NEAR(block.x + block.z, rect.x + rect.z, 1.0f);
    EXPECT_NEAR(block.y, rect.y, 1.0f);
    label->alignment = TextAnchor::MiddleCenter;
    block = label->BlockScreenRect();
    EXPECT_NEAR(block.x + block.z / 2, rect.x + rect.z / 2, 1.0f);
    EXPECT_NEAR(block.y + block.w / 2, rect.y + rect.w / 2, 1.0f);

    label->text =
        "While running, you will see different items on your way. Pick them up, if you collect the "
        "neccessary number, you will be rewarded with the gift as shown above.";
    label->resizeTextForBestFit = true;
    label->resizeTextMinSize = 8;
    label->resizeTextMaxSize = 40;
    // The long text cannot fit 400 by 200 at the maximum size, so a strict decrease from 40 is
    // expected, though never below the minimum of 8.
    EXPECT_LT(label->fontSizeUsed(), 40.0f);
    EXPECT_GE(label->fontSizeUsed(), 8.0f);
    EXPECT_FALSE(label->layout().truncated);
    // The extra pixel allows for the rect's height being cut to a whole number.
    EXPECT_LE(label->layout().height, static_cast<int>(rect.w) + 1);
    // Best fit never cuts a word: a long one shrinks the label until it fits on a line of its
    // own, even where two lines of a larger size would hold the letters.
    for (const char* caption : {"HERAUSFORDERUNG", "ЕЖЕДНЕВНОЕ ИСПЫТАНИЕ", "Tägliche Herausforderung"}) {
        auto* tight = Rect("Tight", {40, 400}, {150, 70})->gameObject()->AddComponent<Text>();
        tight->text = caption;
        tight->resizeTextForBestFit = true;
        tight->resizeTextMinSize = 8;
        tight->resizeTextMaxSize = 40;
        EXPECT_FALSE(tight->layout().brokenWord) << caption;
        for (const TextLine& line : tight->layout().lines) {
            // line.end is one past the line's last character, so it must be the end of the text or
            // the index of a space. The length is tested first, which keeps the lookup in range.
            const bool atSpace =
                line.end == tight->layout().text.size() || tight->layout().text[line.end] == U' ';
            EXPECT_TRUE(atSpace) << caption << ": a line ends inside a word";
            EXPECT_LE(line.width, tight->layout().width);
        }
        EXPECT_LE(tight->layout().width, static_cast<int>(tight->rectTransform()->screenRect().z) + 1)
            << caption;
    }
    // Without best fit the lines that do not fit are dropped.
    label->resizeTextForBestFit = false;
    label->fontSize = 40;
    EXPECT_TRUE(label->layout().truncated);
    // Even with lines dropped, the preferred height covers the whole text, so it exceeds the
    // rect's 200.
    EXPECT_GT(label->preferredHeight(), 200.0f);
}

}  // namespace
