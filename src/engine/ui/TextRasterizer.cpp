/*
 * Turns a laid-out block into pixels by walking its lines and their runs, getting each run's
 * coverage and blending it, tinted, into one RGBA buffer. A run's text is first written to a
 * shared string, which the digit path then reads; if that path declines, SDL_ttf renders the same
 * string. Both paths end in the same blend, which clips to the block and leaves colour
 * unmultiplied by alpha.
 */
#include "engine/ui/TextRasterizer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/ui/DigitGlyphs.h"
#include "engine/ui/FontFace.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/detail/TextShaper.h"

namespace engine {
namespace {

// Clamps before scaling and rounds to nearest, so 0.5 gives 127.5 and then 128.
uint8_t ToByte(float v) {
    return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

// Source-over of one run's coverage (alpha at base[y * rowStride + x * pixelStride]) tinted
// with the run colour.
void Composite(const uint8_t* base, int w, int h, size_t rowStride, size_t pixelStride, int dx, int dy,
               const glm::vec4& color, int width, int height, uint8_t* dst) {
    const uint8_t r = ToByte(color.r), g = ToByte(color.g), b = ToByte(color.b);
    const float alpha = std::clamp(color.a, 0.0f, 1.0f);
    const bool opaque = alpha == 1.0f;
    // Clips the run to the bitmap: with dx = -3 the first three columns are skipped, and with dx =
    // 95, w = 10 and width = 100 only columns 0 to 4 are drawn.
    const int x0 = std::max(0, -dx), x1 = std::min(w, width - dx);
    for (int y = std::max(0, -dy); y < std::min(h, height - dy); ++y) {
        const uint8_t* src =
            base + static_cast<size_t>(y) * rowStride + static_cast<size_t>(x0) * pixelStride;
        uint8_t* p = dst + (static_cast<size_t>(dy + y) * width + dx + x0) * 4;
        for (int x = x0; x < x1; ++x, src += pixelStride, p += 4) {
            const uint8_t coverage = *src;
            if (coverage == 0) continue;
            if (p[3] == 0 && opaque) {  // nothing under it yet (most of a label): the ink as it is
                p[0] = r;
                p[1] = g;
                p[2] = b;
                p[3] = coverage;
                continue;
            }
            const float sa = static_cast<float>(coverage) / 255.0f * alpha;
            // A fully transparent run over an empty pixel would make oa zero, and mix divides by
            // it.
            if (sa <= 0.0f) continue;
            const float da = p[3] / 255.0f;
            // Straight-alpha blending: the colour sum is divided by the resulting alpha. With sa
            // and da both 0.5, oa is 0.75, and ink 255 over 0 gives 127.5 / 0.75 = 170.
            const float oa = sa + da * (1.0f - sa);
            auto mix = [&](uint8_t ink, uint8_t d) {
                return static_cast<uint8_t>(std::lround((ink * sa + d * da * (1.0f - sa)) / oa));
            };
            p[0] = mix(r, p[0]);
            p[1] = mix(g, p[1]);
            p[2] = mix(b, p[2]);
            p[3] = ToByte(oa);
        }
    }
}

}  // namespace

// Expects utf8_ to hold this run's text already. Returning false leaves rgba untouched, so the
// caller can still draw the run itself.
bool TextRasterizer::DrawDigits(FontFace& face, const TextLayout& layout, const TextRun& run, int x, int top,
                                std::vector<uint8_t>& rgba) {
    if (run.rtl() || !DigitGlyphs::IsDigits(utf8_)) return false;
    const DigitGlyphs* digits = face.Digits(layout.pixelSize);
    if (!digits || !digits->usable()) return false;
    int w = 0, h = 0;
    digits->Coverage(utf8_, coverage_, w, h);
    Composite(coverage_.data(), w, h, static_cast<size_t>(w), 1, x, top, run.color, layout.width,
              layout.height, rgba.data());
    return true;
}

bool TextRasterizer::Render(const TextLayout& layout, std::vector<uint8_t>& rgba) {
    rgba.clear();
    if (layout.width <= 0 || layout.height <= 0) return false;
    // Zero alpha marks a pixel as not yet inked, which Composite tests for.
    rgba.assign(static_cast<size_t>(layout.width) * layout.height * 4, 0);
    const SDL_Color white{255, 255, 255, 255};
    for (const TextLine& line : layout.lines) {
        for (uint32_t r = line.firstRun; r < line.firstRun + line.runCount; ++r) {
            const TextRun& run = layout.runs[r];
            if (!run.face) continue;
            TTF_Font* font = run.face->Get(layout.pixelSize, run.rtl());
            if (!font) continue;
            TextShaper::RunUtf8(layout, run, utf8_);
            // line.top + line.ascent is the baseline shared by the line's runs. With a line ascent
            // of 30 and a font ascent of 22, a run starts 8 pixels below the line's top.
            const int top = line.top + line.ascent - TTF_FontAscent(font);
            if (DrawDigits(*run.face, layout, run, line.x + run.x, top, rgba)) continue;
            SDL_Surface* surface = TTF_RenderUTF8_Blended(font, utf8_.c_str(), white);
            if (!surface) continue;  // only spaces, or an error: nothing to draw either way
            SDL_Surface* argb = surface;
            if (surface->format->format != SDL_PIXELFORMAT_ARGB8888)
                argb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
            if (argb) {
                SDL_LockSurface(argb);
                // ARGB8888 words: alpha is the high byte, the fourth in memory.
                Composite(static_cast<const uint8_t*>(argb->pixels) + 3, argb->w, argb->h,
                          static_cast<size_t>(argb->pitch), 4, line.x + run.x, top, run.color, layout.width,
                          layout.height, rgba.data());
                SDL_UnlockSurface(argb);
                // Only a converted copy is freed here; otherwise both pointers name one surface,
                // which would be freed twice.
                if (argb != surface) SDL_FreeSurface(argb);
            }
            SDL_FreeSurface(surface);
        }
    }
    return true;
}

}  // namespace engine
