/*
 * Builds pictures of numbers from ten digit glyphs rendered once, in place of rendering each
 * number through SDL_ttf. The constructor measures and renders the digits, assigns their places in
 * the strip, and lets Check compare composed runs with the library's own; usable_ takes that
 * verdict. Width, Coverage and Separate move a pen in 1/64 pixel and round it down for each glyph.
 * They index glyphs by character without a check, so their input must pass IsDigits. The strip
 * texture is made on the first request.
 */
#include "engine/ui/DigitGlyphs.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <string>

#include "engine/render/Texture.h"

namespace engine {
namespace {

// The alpha of a rendered run (ARGB8888), one byte a pixel.
bool AlphaOf(TTF_Font* font, const char* utf8, std::vector<uint8_t>& alpha, int& width, int& height) {
    // Blended rendering puts the glyph's coverage in the alpha channel, so the text colour does
    // not matter here.
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font, utf8, SDL_Color{255, 255, 255, 255});
    if (!surface) return false;
    SDL_Surface* argb = surface->format->format == SDL_PIXELFORMAT_ARGB8888
                            ? surface
                            : SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    bool ok = argb != nullptr;
    if (ok) {
        SDL_LockSurface(argb);
        width = argb->w;
        height = argb->h;
        alpha.assign(static_cast<size_t>(width) * height, 0);
        for (int y = 0; y < height; ++y) {
            // Rows are stepped by pitch, as a surface may pad them beyond width * 4 bytes.
            const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(argb->pixels) +
                                                                y * argb->pitch);
            for (int x = 0; x < width; ++x)
                alpha[static_cast<size_t>(y) * width + x] = static_cast<uint8_t>(row[x] >> 24);
        }
        SDL_UnlockSurface(argb);
        // Without a conversion both pointers are the same surface, which must be freed once.
        if (argb != surface) SDL_FreeSurface(argb);
    }
    SDL_FreeSurface(surface);
    return ok;
}

// -1 on failure, which cannot equal a Width, so Check rejects the font.
int SizeOf(TTF_Font* font, const std::string& utf8) {
    int w = 0, h = 0;
    return TTF_SizeUTF8(font, utf8.c_str(), &w, &h) == 0 ? w : -1;
}

}  // namespace

bool DigitGlyphs::IsDigits(std::string_view utf8) {
    // all_of is true for an empty range, so emptiness is ruled out first.
    return !utf8.empty() &&
           std::all_of(utf8.begin(), utf8.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Each early return skips the Check that sets usable_ at the end.
DigitGlyphs::DigitGlyphs(TTF_Font* font) {
    if (!font) return;
    for (int d = 0; d < 10; ++d) {
        const char text[2] = {static_cast<char>('0' + d), 0};
        Glyph& g = glyphs_[static_cast<size_t>(d)];
        // 64 of them measure 64 advances: the advance in 1/64 pixel, as whole pixels.
        g.advance = SizeOf(font, std::string(64, text[0]));
        int h = 0;
        if (g.advance < 0 || !AlphaOf(font, text, g.alpha, g.width, h)) return;
        // Coverage and the strip use a single height_, so digits of differing heights cannot be
        // composed.
        if (d > 0 && h != height_) return;
        height_ = h;
        // Starts at the far edge so that min finds the first inked column. inkRight is one past
        // the last: ink in columns 1 to 6 gives 1 and 7.
        g.inkLeft = g.width;
        for (int x = 0; x < g.width; ++x)
            for (int y = 0; y < h; ++y)
                if (g.alpha[static_cast<size_t>(y) * g.width + x]) {
                    g.inkLeft = std::min(g.inkLeft, x);
                    g.inkRight = x + 1;
                }
    }
    ascent_ = TTF_FontAscent(font);
    for (Glyph& g : glyphs_) {
        // The gap keeps neighbouring digits apart in the texture, so filtering at one's edge does
        // not pick up the next.
        g.stripX = stripWidth_;
        stripWidth_ += g.width + kStripGap;
    }
    // Runs last because it calls Width and Coverage, which need all ten glyphs and height_.
    usable_ = Check(font);
}

// With an advance of 600 (9.375 pixels), three digits start at 0, 9 and 18, and the pen ends at
// 1800 / 64 = 28.
int DigitGlyphs::Width(std::string_view digits) const {
    // The pen's end, or further where a glyph's ink reaches past it.
    int pen = 0, right = 0;
    for (char c : digits) {
        const Glyph& g = glyphs_[static_cast<size_t>(c - '0')];
        right = std::max(right, pen / 64 + g.inkRight);
        pen += g.advance;
    }
    return std::max(pen / 64, right);
}

void DigitGlyphs::Coverage(std::string_view digits, std::vector<uint8_t>& alpha, int& width,
                           int& height) const {
    // A first pass finds the picture's width from whole glyph widths, blank columns included, so
    // it can differ from Width. No digits give width 0 and an empty alpha.
    width = 0;
    int pen = 0;
    for (char c : digits) {
        const Glyph& g = glyphs_[static_cast<size_t>(c - '0')];
        width = std::max(width, pen / 64 + g.width);
        pen += g.advance;
    }
    height = height_;
    const size_t size = static_cast<size_t>(width) * static_cast<size_t>(height);
    // A count's picture changes width with its digits (a score going from ...1 to ...4): room
    // for more than the first one spares growing again in the middle of a run.
    if (alpha.capacity() < size) alpha.reserve(size * 2);
    alpha.assign(size, 0);
    pen = 0;
    for (char c : digits) {
        const Glyph& g = glyphs_[static_cast<size_t>(c - '0')];
        for (int y = 0; y < height; ++y) {
            // The same rounding as in the first pass, which is what keeps each glyph inside the
            // buffer.
            uint8_t* dst = &alpha[static_cast<size_t>(y) * width + pen / 64];
            const uint8_t* src = &g.alpha[static_cast<size_t>(y) * g.width];
            for (int x = 0; x < g.width; ++x) dst[x] |= src[x];  // as the font library joins glyphs
        }
        pen += g.advance;
    }
}

// True when no digit's ink reaches into the columns where the next one's begins. Touching is
// allowed, as inkRight is exclusive: ink ending at 9 and starting at 9 passes. Fewer than two
// digits are always separate.
bool DigitGlyphs::Separate(std::string_view digits) const {
    int pen = 0;
    for (size_t i = 0; i + 1 < digits.size(); ++i) {
        const Glyph& a = glyph(digits[i]);
        const int next = pen + a.advance;
        const Glyph& b = glyph(digits[i + 1]);
        if (pen / 64 + a.inkRight > next / 64 + b.inkLeft) return false;
        pen = next;
    }
    return true;
}

const Texture* DigitGlyphs::strip() const {
    // An unusable set gives null here, as no strip is built for it. The returned pointer is owned
    // by strip_.
    if (strip_ || !usable_) return strip_.get();
    std::vector<uint8_t> rgba(static_cast<size_t>(stripWidth_) * height_ * 4, 0);
    for (const Glyph& g : glyphs_)
        for (int y = 0; y < height_; ++y)
            for (int c = 0; c < g.width; ++c) {
                uint8_t* p = &rgba[(static_cast<size_t>(y) * stripWidth_ + g.stripX + c) * 4];
                // White with the coverage in alpha; the gaps stay fully transparent.
                p[0] = p[1] = p[2] = 255;
                p[3] = g.alpha[static_cast<size_t>(y) * g.width + c];
            }
    strip_ = std::make_shared<Texture>(stripWidth_, height_, rgba.data());
    return strip_.get();
}

bool DigitGlyphs::Check(TTF_Font* font) const {
    std::string pair(2, '0');
    // All 100 ordered pairs, so kerning between any two digits shows up as a width that differs
    // from the plain advances.
    for (char a = '0'; a <= '9'; ++a)
        for (char b = '0'; b <= '9'; ++b) {
            pair[0] = a;
            pair[1] = b;
            if (SizeOf(font, pair) != Width(pair)) return false;
        }
    // Every digit beside every other, both ways round: drawn as the font library draws them.
    for (const char* run : {"00112233445566778899", "99887766554433221100", "0918273645", "5463728190"}) {
        std::vector<uint8_t> expected, composed;
        int ew = 0, eh = 0, cw = 0, ch = 0;
        if (!AlphaOf(font, run, expected, ew, eh)) return false;
        Coverage(run, composed, cw, ch);
        if (eh != ch) return false;
        for (int y = 0; y < eh; ++y)
            for (int x = 0; x < std::max(ew, cw); ++x) {
                const uint8_t e = x < ew ? expected[static_cast<size_t>(y) * ew + x] : 0;
                const uint8_t c = x < cw ? composed[static_cast<size_t>(y) * cw + x] : 0;
                if (e != c) return false;
            }
    }
    return true;
}

}  // namespace engine
