/*
 * Paints a small flag for each language index and keeps the results as sprites. Draw walks the
 * pixels and asks Flag for a colour at four points in each, with u running to the right and v
 * downwards, both from 0 to 1. Flag picks the design by index and leans on the stripe, disc and
 * star helpers, which measure lengths in flag heights. All runs this once, on its first call, and
 * hands out the same list from then on, so a sprite's position in the list is its language index.
 */
#include "content/scenes/LanguageIcons.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <glm/glm.hpp>
#include <memory>

#include "engine/render/Texture.h"
#include "meta/AllLanguages.h"

namespace Korvane::Dashvale {
namespace {

using Color = glm::vec3;
constexpr Color kWhite{1.0f, 1.0f, 1.0f};
constexpr Color kRed{0.83f, 0.12f, 0.16f};
constexpr Color kBlue{0.0f, 0.22f, 0.62f};
constexpr Color kYellow{1.0f, 0.80f, 0.0f};
constexpr Color kGreen{0.0f, 0.42f, 0.22f};
constexpr Color kBlack{0.08f, 0.08f, 0.08f};
// The cast comes before the division: 48 / 32 in integers would give 1 instead of 1.5, and discs
// and stars would come out stretched.
constexpr float kAspect = static_cast<float>(LanguageIcons::kWidth) / LanguageIcons::kHeight;

// A boundary value belongs to the next band, so t = 1/3 gives b. Passing v makes horizontal
// stripes, passing u vertical ones.
Color Stripes3(float t, Color a, Color b, Color c) {
    return t < 1.0f / 3.0f ? a : t < 2.0f / 3.0f ? b : c;
}

bool InDisc(float u, float v, float cu, float cv, float radius) {
    const float du = (u - cu) * kAspect, dv = v - cv;
    return du * du + dv * dv <= radius * radius;
}

// A five-pointed star, point up, centred at (cu, cv) with outer radius r (in flag heights).
bool InStar(float u, float v, float cu, float cv, float r) {
    const float x = (u - cu) * kAspect, y = cv - v;
    std::array<glm::vec2, 10> corners;
    for (int i = 0; i < 10; ++i) {
        // Corners start straight up (90 degrees) and follow every 36 degrees, even ones on the
        // outer radius and odd ones on the inner.
        const float angle = 1.5707963f + static_cast<float>(i) * 0.6283185f;
        const float radius = i % 2 == 0 ? r : r * 0.382f;
        corners[static_cast<size_t>(i)] = {std::cos(angle) * radius, std::sin(angle) * radius};
    }
    bool inside = false;
    // Even-odd test: each edge crossed to the right of the point flips the result. j starts at the
    // last corner to close the outline. The y comparison also rejects level edges, so the division
    // by b.y - a.y never meets zero.
    for (size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
        const glm::vec2 a = corners[i], b = corners[j];
        if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
    return inside;
}

Color English(float u, float v) {
    const float x = (u - 0.5f) * kAspect, y = v - 0.5f;
    // The order is the layering: the upright cross covers its white border, and both cover the
    // diagonals tested further down.
    if (std::abs(x) < 0.09f || std::abs(y) < 0.09f) return kRed;
    if (std::abs(x) < 0.16f || std::abs(y) < 0.16f) return kWhite;
    // Zero on the lines through the flag's corners: at x = 0.75, y = 0.5 it is 0.375 - 0.375. The
    // smaller value picks the nearer diagonal.
    const float diagonal =
        std::min(std::abs(x * 0.5f - y * kAspect * 0.5f), std::abs(x * 0.5f + y * kAspect * 0.5f));
    if (diagonal < 0.05f) return kRed;
    if (diagonal < 0.11f) return kWhite;
    return kBlue;
}

Color Flag(int language, float u, float v) {
    switch (language) {
        case 0:
            return English(u, v);
        case 1:
            return Stripes3(v, kWhite, kBlue, kRed);
        case 2:
            return Stripes3(u, kBlue, kWhite, kRed);
        case 3:
            return Stripes3(v, kBlack, kRed, kYellow);
        case 4:
            return v < 0.25f || v >= 0.75f ? kRed : kYellow;
        case 5:
            // The disc straddles the border at u = 0.4, so it has to be tested before the two
            // fields.
            if (InDisc(u, v, 0.4f, 0.5f, 0.2f)) return kYellow;
            return u < 0.4f ? kGreen : kRed;
        case 6:
            if (v > 0.64f && v < 0.7f && u > 0.25f && u < 0.75f) return kWhite;
            return kGreen;
        case 7:
            return InDisc(u, v, 0.5f, 0.5f, 0.3f) ? kRed : kWhite;
        case 8:
            if (InDisc(u, v, 0.5f, 0.5f, 0.25f)) return v < 0.5f ? kRed : kBlue;
            return kWhite;
        case 9:
            return InStar(u, v, 0.17f, 0.27f, 0.17f) ? kYellow : kRed;
        case 10:
            return InStar(u, v, 0.5f, 0.52f, 0.3f) ? kYellow : kRed;
        // An index without a design still gets a plain white flag, so the list keeps one entry per
        // language.
        default:
            return kWhite;
    }
}

// Four samples per pixel smooth the discs and stars; a thin dark rim keeps white flags apart
// from a light background.
std::shared_ptr<engine::Texture> Draw(int language) {
    constexpr int w = LanguageIcons::kWidth, h = LanguageIcons::kHeight;
    std::vector<uint8_t> rgba(static_cast<size_t>(w * h) * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            Color sum(0.0f);
            for (int s = 0; s < 4; ++s) {
                // The samples sit at 0.25 and 0.75 of the pixel in both directions: s % 2 picks
                // the column and the integer division s / 2 the row.
                const float u = (static_cast<float>(x) + 0.25f + 0.5f * static_cast<float>(s % 2)) / w;
                const float v = (static_cast<float>(y) + 0.25f + 0.5f * static_cast<float>(s / 2)) / h;
                sum += Flag(language, u, v);
            }
            Color c = sum * 0.25f;
            // Applied after averaging, to the outermost pixels: white drops from 1.0 to 0.6 and is
            // stored as 153.
            if (x == 0 || y == 0 || x == w - 1 || y == h - 1) c *= 0.6f;
            uint8_t* p = &rgba[static_cast<size_t>(y * w + x) * 4];
            // The palette lies within 0 to 1 and averaging or darkening keeps it there, so the
            // rounded value fits a byte.
            for (int k = 0; k < 3; ++k) p[k] = static_cast<uint8_t>(std::lround(c[k] * 255.0f));
            p[3] = 255;
        }
    return std::make_shared<engine::Texture>(w, h, rgba.data());
}

}  // namespace

const std::vector<engine::Sprite>& LanguageIcons::All() {
    static const std::vector<engine::Sprite> icons = [] {
        std::vector<engine::Sprite> sprites;
        for (int language = 0; language < AllLanguages::languageCount; ++language) {
            engine::Sprite sprite;
            sprite.texture = Draw(language);
            sprites.push_back(sprite);
        }
        return sprites;
    }();
    return icons;
}

}  // namespace Korvane::Dashvale
