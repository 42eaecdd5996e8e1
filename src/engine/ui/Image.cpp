/*
 * Draws a coloured rectangle as one quad, a nine-part grid, a cropped strip or a radial sector.
 * Draw settles colour and rectangle first and then passes both to the routine for the type; the
 * rectangle comes from DrawRect, so preserveAspect applies to each type. Screen rectangles are x,
 * y, width, height with y up, whereas texture rectangles are left, top, right, bottom with v down,
 * so the code pairs the low screen edge with the high v.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/render/Renderer2D.h"
#include "engine/render/Texture.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIDrawContext.h"

namespace engine {
namespace {

// Position in the image's unit square (0..1 both ways, y up) to screen and to texture.
struct UnitMap {
    glm::vec4 rect, uv;
    glm::vec2 Screen(glm::vec2 n) const { return {rect.x + n.x * rect.z, rect.y + n.y * rect.w}; }
    glm::vec2 Uv(glm::vec2 n) const { return {uv.x + n.x * (uv.z - uv.x), uv.w + n.y * (uv.y - uv.w)}; }
};

// Where a ray from the centre at `degrees` leaves the square [-1, 1]², in unit-square terms.
glm::vec2 Edge(float degrees) {
    const float a = glm::radians(degrees);
    glm::vec2 d(std::cos(a), std::sin(a));
    // Dividing by the larger component pushes the direction out to the square: 0 degrees gives (1,
    // 0.5) and 45 degrees gives (1, 1) after the shift to 0..1.
    d /= std::max(std::abs(d.x), std::abs(d.y));
    return (d + glm::vec2(1.0f)) * 0.5f;
}

}  // namespace

void Image::SetNativeSize() {
    if (!sprite) return;
    RectTransform* rt = rectTransform();
    glm::vec2 s = sprite.size();
    rt->SetSizeWithCurrentAnchors(0, s.x);
    rt->SetSizeWithCurrentAnchors(1, s.y);
}

glm::vec4 Image::DrawRect() {
    glm::vec4 r = rectTransform()->screenRect();
    if (!preserveAspect || !sprite) return r;
    glm::vec2 s = sprite.size();
    if (s.x <= 0.0f || s.y <= 0.0f || r.z == 0.0f || r.w == 0.0f) return r;
    // A 100x50 sprite in a 300x100 rectangle has want 2 and have 3, so the width becomes 200 and x
    // moves by 50 to centre it.
    const float want = s.x / s.y, have = r.z / r.w;
    if (have > want) {
        const float w = r.w * want;
        r.x += (r.z - w) * 0.5f;
        r.z = w;
    } else {
        const float h = r.z / want;
        r.y += (r.w - h) * 0.5f;
        r.w = h;
    }
    return r;
}

void Image::Draw(UIDrawContext& context) {
    if (!context.renderer) return;
    Renderer2D& r = *context.renderer;
    const glm::vec4 c = DrawColor(context);
    if (c.a <= 0.0f) return;
    const glm::vec4 rect = DrawRect();
    // Without a sprite, texture data or borders a sliced image falls through to the plain quad;
    // DrawSliced relies on this test, as it uses the texture without checking and divides by its
    // size.
    if (type == Type::Sliced && sprite && !sprite.texture->empty() && sprite.border != glm::vec4(0.0f)) {
        RectTransform::Placement p = rectTransform()->placement();
        DrawSliced(r, rect, c, glm::abs(p.scale));
        return;
    }
    if (type == Type::Filled) {
        DrawFilled(r, rect, c);
        return;
    }
    r.DrawQuad(rect, c, sprite.texture.get(), sprite.uv, rotationDegrees(), rectTransform()->pivot);
}

void Image::DrawSliced(Renderer2D& r, glm::vec4 rect, glm::vec4 color, glm::vec2 unitScale) {
    const Texture* tex = sprite.texture.get();
    const glm::vec2 texSize(static_cast<float>(tex->width()), static_cast<float>(tex->height()));
    // Borders keep their size in canvas units (one texture pixel per unit), shrunk together
    // when the rectangle is smaller than both of them.
    float left = sprite.border.x * unitScale.x, right = sprite.border.z * unitScale.x;
    float bottom = sprite.border.y * unitScale.y, top = sprite.border.w * unitScale.y;
    // Borders of 20 and 30 in a width of 25 get k = 0.5 and become 10 and 15; the middle column is
    // then empty and skipped in the loop.
    if (left + right > rect.z && left + right > 0.0f) {
        const float k = rect.z / (left + right);
        left *= k;
        right *= k;
    }
    if (bottom + top > rect.w && bottom + top > 0.0f) {
        const float k = rect.w / (bottom + top);
        bottom *= k;
        top *= k;
    }
    const std::array<float, 4> xs{rect.x, rect.x + left, rect.x + rect.z - right, rect.x + rect.z};
    const std::array<float, 4> ys{rect.y, rect.y + bottom, rect.y + rect.w - top, rect.y + rect.w};
    const glm::vec4 uv = sprite.uv;
    // Here the borders stay in texture pixels, without unitScale: 16 of 64 pixels is 0.25 in u.
    const std::array<float, 4> us{uv.x, uv.x + sprite.border.x / texSize.x,
                                  uv.z - sprite.border.z / texSize.x, uv.z};
    // v grows downwards in the picture: the bottom border is at the high end.
    const std::array<float, 4> vs{uv.w, uv.w - sprite.border.y / texSize.y,
                                  uv.y + sprite.border.w / texSize.y, uv.y};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            const float w = xs[col + 1] - xs[col], h = ys[row + 1] - ys[row];
            if (w <= 0.0f || h <= 0.0f) continue;
            r.DrawQuad({xs[col], ys[row], w, h}, color, tex, {us[col], vs[row + 1], us[col + 1], vs[row]});
        }
}

void Image::DrawFilled(Renderer2D& r, glm::vec4 rect, glm::vec4 color) {
    const float amount = std::clamp(fillAmount, 0.0f, 1.0f);
    if (amount <= 0.0f) return;
    const glm::vec4 uv = sprite.uv;
    const Texture* tex = sprite.texture.get();
    switch (fillMethod) {
        case FillMethod::Horizontal: {
            // The texture range is cut by the same fraction as the rectangle, so the picture is
            // uncovered, not squeezed: 0.25 of a 200-pixel width draws 50 pixels with a quarter of
            // the u range.
            const float w = rect.z * amount, du = (uv.z - uv.x) * amount;
            if (fillOrigin == Right)
                r.DrawQuad({rect.x + rect.z - w, rect.y, w, rect.w}, color, tex,
                           {uv.z - du, uv.y, uv.z, uv.w});
            else
                r.DrawQuad({rect.x, rect.y, w, rect.w}, color, tex, {uv.x, uv.y, uv.x + du, uv.w});
            return;
        }
        case FillMethod::Vertical: {
            const float h = rect.w * amount, dv = (uv.w - uv.y) * amount;
            if (fillOrigin == Top)
                r.DrawQuad({rect.x, rect.y + rect.w - h, rect.z, h}, color, tex,
                           {uv.x, uv.y, uv.z, uv.y + dv});
            else
                r.DrawQuad({rect.x, rect.y, rect.z, h}, color, tex, {uv.x, uv.w - dv, uv.z, uv.w});
            return;
        }
        case FillMethod::Radial360:
            DrawRadial(r, rect, color, amount);
            return;
    }
}

// The filled sector cut by the image's four quadrants: inside one quadrant it is a polygon of
// at most four corners (centre, two edge points, maybe the quadrant's corner), i.e. one quad.
void Image::DrawRadial(Renderer2D& r, glm::vec4 rect, glm::vec4 color, float amount) {
    // Degrees run counter-clockwise from the right, indexed by RadialOrigin: bottom, right, top,
    // left.
    static constexpr float kStart[] = {270.0f, 0.0f, 90.0f, 180.0f};
    const float start = kStart[std::clamp(fillOrigin, 0, 3)];
    const float sweep = amount * 360.0f;
    const float a0 = fillClockwise ? start - sweep : start;
    const float a1 = a0 + sweep;
    const UnitMap map{rect, sprite.uv};
    const Texture* tex = sprite.texture.get();
    auto corner = [&](glm::vec2 n) { return Vertex2D{map.Screen(n), map.Uv(n), color}; };
    for (int q = 0; q < 4; ++q) {
        const float qs = q * 90.0f, qe = qs + 90.0f;
        // The sector may reach below 0 or above 360, so it is tried one turn either way. Half a
        // turn clockwise from the top runs from -90 to 90: k = 0 fills the first quadrant and k =
        // 1 the last.
        for (int k = -1; k <= 1; ++k) {
            const float lo = std::max(a0 + k * 360.0f, qs), hi = std::min(a1 + k * 360.0f, qe);
            if (hi - lo <= 1e-4f) continue;
            const glm::vec2 centre(0.5f);
            const float diagonal = qs + 45.0f;
            std::array<Vertex2D, 4> quad{corner(centre), corner(Edge(lo)), corner(Edge(hi)),
                                         corner(Edge(hi))};
            // Edge points on different sides need the corner between them, or the line joining
            // them would cut it off. Otherwise the last two vertices coincide and the quad is a
            // triangle.
            if (lo < diagonal && hi > diagonal) quad[2] = corner(Edge(diagonal));
            r.DrawQuad(quad, tex);
        }
    }
}

}  // namespace engine
