/*
 * Turns 2D quads into batches of packed vertices on the CPU and draws each batch with one indexed
 * GL call. Begin resets the frame's counters, clips and GL state; DrawQuad calls then pass through
 * Emit, which drops or cuts what the clip hides, chooses the atlas or the quad's own texture, and
 * appends four vertices. Flush draws what is gathered whenever the next quad needs another
 * texture, another scissor or more room, and once more from End. If EnsureGpu fails, drawing_
 * stays false and quads are only tested against the clip and counted.
 */
#include "engine/render/Renderer2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/ShaderProgram.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureAtlas.h"
#include "engine/render/detail/Gl.h"

namespace engine {
namespace {

// Maps pixels to clip space: on a target 800 wide, x = 200 becomes 200 / 800 * 2 - 1 = -0.5. Depth
// is constant, so only the order of drawing decides what covers what.
const char* kVertex = R"(#version 300 es
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

const char* kFragment = R"(#version 300 es
precision mediump float;
in highp vec2 vUv;  // atlas coordinates need more than half precision
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
    fragColor = texture(uTexture, vUv) * vColor;
}
)";

// 2048 quads of four corners make 8192 vertices, so the highest index, 8191, fits the 16-bit index
// buffer.
constexpr size_t kMaxVertices = static_cast<size_t>(Renderer2D::kMaxQuadsPerBatch) * 4;

uint8_t ToByte(float v) {
    return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

// The negative size marks "no scissor". PushClipRect never stores a size below zero, so no real
// clip can equal it.
const glm::ivec4 kNoScissor{0, 0, -1, -1};

// Corners bottom-left, bottom-right, top-right, top-left of an upright rectangle.
bool Upright(const std::array<Vertex2D, 4>& q) {
    // The comparison is exact on purpose: a corner off by the slightest amount sends the quad to
    // the scissor path. Mirrored rectangles still pass, since only shared edges are tested, not
    // which side is larger.
    return q[0].position.y == q[1].position.y && q[2].position.y == q[3].position.y &&
           q[0].position.x == q[3].position.x && q[1].position.x == q[2].position.x;
}

// Coordinates outside 0..1 would reach neighbouring pictures in the atlas, so such quads keep
// their own texture, where sampling clamps to the edge.
bool UvInUnitSquare(const std::array<Vertex2D, 4>& q) {
    for (const Vertex2D& v : q)
        if (v.uv.x < 0.0f || v.uv.x > 1.0f || v.uv.y < 0.0f || v.uv.y > 1.0f) return false;
    return true;
}

// Cuts an upright rectangle to the clip rectangle, its texture coordinates and colours
// following; false when nothing is left. Exactly what the scissor would keep of it.
bool ClipUpright(std::array<Vertex2D, 4>& q, const glm::ivec4& clip) {
    const float x0 = q[0].position.x, x1 = q[1].position.x, y0 = q[0].position.y, y1 = q[3].position.y;
    if (x0 == x1 || y0 == y1) return false;
    const float cx0 = static_cast<float>(clip.x), cx1 = static_cast<float>(clip.x + clip.z);
    const float cy0 = static_cast<float>(clip.y), cy1 = static_cast<float>(clip.y + clip.w);
    // Both edges are clamped separately, so this also works when x0 > x1. A rectangle wholly to
    // one side collapses onto a single clip edge, which the equality test below catches.
    const float nx0 = std::clamp(x0, cx0, cx1), nx1 = std::clamp(x1, cx0, cx1);
    const float ny0 = std::clamp(y0, cy0, cy1), ny1 = std::clamp(y1, cy0, cy1);
    if (nx0 == nx1 || ny0 == ny1) return false;
    // An uncut quad returns with its original values, free of interpolation rounding.
    if (nx0 == x0 && nx1 == x1 && ny0 == y0 && ny1 == y1) return true;
    const std::array<Vertex2D, 4> o = q;
    // Bilinear blend of the original corners at a point of the rectangle. With x from 0 to 100 and
    // a clip starting at 25, s = 0.25, so a u range of 0..1 starts at 0.25 after the cut.
    auto at = [&](float x, float y) {
        const float s = (x - x0) / (x1 - x0), t = (y - y0) / (y1 - y0);
        Vertex2D v;
        v.position = {x, y};
        v.uv = glm::mix(glm::mix(o[0].uv, o[1].uv, s), glm::mix(o[3].uv, o[2].uv, s), t);
        v.color = glm::mix(glm::mix(o[0].color, o[1].color, s), glm::mix(o[3].color, o[2].color, s), t);
        return v;
    };
    q = {at(nx0, ny0), at(nx1, ny0), at(nx1, ny1), at(nx0, ny1)};
    return true;
}

}  // namespace

constexpr GLsizeiptr kBufferBytes = static_cast<GLsizeiptr>(kMaxVertices * 20);

// GL names with the device generation they belong to; EnsureGpu replaces them when the generation
// moves on.
struct Renderer2D::Gpu {
    ShaderProgram program;
    GLint screenLoc = -1, textureLoc = -1;
    GLuint vao = 0, vbo = 0, ibo = 0;
    uint32_t generation = 0;  // 0: never made
    Texture white;

    // One white pixel makes a plain quad come out in its vertex colour. Update only fills the CPU
    // copy, so this needs no GL context.
    Gpu() {
        const uint8_t px[4] = {255, 255, 255, 255};
        white.Update(1, 1, px);
    }
    ~Gpu() {
        GraphicsDevice& device = GraphicsDevice::Active();
        device.Destroy(GpuObject::Buffer, vbo, generation);
        device.Destroy(GpuObject::Buffer, ibo, generation);
        device.Destroy(GpuObject::VertexArray, vao, generation);
    }
};

Renderer2D::Renderer2D() : gpu_(std::make_unique<Gpu>()) {
    static_assert(sizeof(PackedVertex) == 20);
    // Emit flushes before the count would pass kMaxVertices, so this one reservation lasts and
    // push_back never reallocates.
    vertices_.reserve(kMaxVertices);
}

Renderer2D::~Renderer2D() = default;

// Returns whether the GL objects are usable in the current context, building them on first use and
// after each change of generation. The generation is stored before the shader is built, which is
// how a failure is remembered.
bool Renderer2D::EnsureGpu() {
    Gpu& g = *gpu_;
    const uint32_t now = GraphicsDevice::generation();
    if (g.generation == now)
        return g.program.valid();  // made, or failed once: not retried (nor logged) every frame
    g.vao = g.vbo = g.ibo = 0;     // names of a lost context are gone with it
    g.generation = now;
    if (!g.program.Build("2d", kVertex, kFragment)) return false;
    g.screenLoc = g.program.Uniform("uScreen");
    g.textureLoc = g.program.Uniform("uTexture");

    // The indices never change: each quad is the triangles 0-1-2 and 2-3-0 of its own four
    // vertices, so quad 1 uses 4, 5, 6, 6, 7, 4.
    std::vector<uint16_t> indices(static_cast<size_t>(kMaxQuadsPerBatch) * 6);
    for (int q = 0; q < kMaxQuadsPerBatch; ++q) {
        uint16_t b = static_cast<uint16_t>(q * 4);
        uint16_t* i = &indices[static_cast<size_t>(q) * 6];
        i[0] = b;
        i[1] = static_cast<uint16_t>(b + 1);
        i[2] = static_cast<uint16_t>(b + 2);
        i[3] = static_cast<uint16_t>(b + 2);
        i[4] = static_cast<uint16_t>(b + 3);
        i[5] = b;
    }
    GraphicsDevice& device = GraphicsDevice::Active();
    g.vao = device.Create(GpuObject::VertexArray);
    g.vbo = device.Create(GpuObject::Buffer);
    g.ibo = device.Create(GpuObject::Buffer);
    glBindVertexArray(g.vao);
    glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
    glBufferData(GL_ARRAY_BUFFER, kBufferBytes, nullptr, GL_STREAM_DRAW);
    // The vertex array records this binding, so it must be made while g.vao is bound; Flush then
    // binds only the vertex array to get the indices.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint16_t)),
                 indices.data(), GL_STATIC_DRAW);
    const GLsizei stride = sizeof(PackedVertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(PackedVertex, x)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(PackedVertex, u)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<void*>(offsetof(PackedVertex, r)));
    glBindVertexArray(0);
    return true;
}

void Renderer2D::Begin(int screenWidth, int screenHeight) {
    if (begun_) {
        Log::Warning("render: Renderer2D::Begin without End; ending the previous frame");
        End();
    }
    begun_ = true;
    // At least 1, because the vertex shader divides by the screen size.
    width_ = std::max(screenWidth, 1);
    height_ = std::max(screenHeight, 1);
    quadCount_ = drawCalls_ = 0;
    clipDepth_ = overflowDepth_ = 0;
    batchTexture_ = nullptr;
    batchAtlas_ = false;
    batchScissor_ = kNoScissor;
    vertices_.clear();
    drawing_ = EnsureGpu();  // the null device builds no shader: the frame is counted, not drawn
    if (!drawing_) return;
    glViewport(0, 0, width_, height_);
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    // A negative width or height reverses a quad's winding, and culling could then drop it.
    glDisable(GL_CULL_FACE);
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_BLEND);
    // Alpha has its own source factor, ONE, so that drawing over an opaque target keeps it opaque:
    // alpha 0.5 over 1 gives 0.5 + 1 * 0.5 = 1, where the colour factors would give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

// The bottom corners take uv.w and the top ones uv.y, because v grows downwards in the picture
// while y grows upwards on the screen.
void Renderer2D::DrawQuad(glm::vec4 r, glm::vec4 color, const Texture* texture, glm::vec4 uv) {
    Emit({Vertex2D{{r.x, r.y}, {uv.x, uv.w}, color}, Vertex2D{{r.x + r.z, r.y}, {uv.z, uv.w}, color},
          Vertex2D{{r.x + r.z, r.y + r.w}, {uv.z, uv.y}, color},
          Vertex2D{{r.x, r.y + r.w}, {uv.x, uv.y}, color}},
         texture);
}

void Renderer2D::DrawQuad(glm::vec4 r, glm::vec4 color, const Texture* texture, glm::vec4 uv,
                          float rotationDegrees, glm::vec2 pivot) {
    // Without a turn the corners skip the rotation's rounding and stay exactly upright, so a clip
    // can cut them on the CPU.
    if (rotationDegrees == 0.0f) return DrawQuad(r, color, texture, uv);
    const glm::vec2 origin{r.x + r.z * pivot.x, r.y + r.w * pivot.y};
    const float a = glm::radians(rotationDegrees);
    const float c = std::cos(a), s = std::sin(a);
    // Rotates a corner's offset from the pivot: at 90 degrees an offset of (10, 0) becomes (0,
    // 10), which is counter-clockwise with y up.
    auto turn = [&](float x, float y) {
        glm::vec2 d{x - origin.x, y - origin.y};
        return origin + glm::vec2{d.x * c - d.y * s, d.x * s + d.y * c};
    };
    Emit({Vertex2D{turn(r.x, r.y), {uv.x, uv.w}, color}, Vertex2D{turn(r.x + r.z, r.y), {uv.z, uv.w}, color},
          Vertex2D{turn(r.x + r.z, r.y + r.w), {uv.z, uv.y}, color},
          Vertex2D{turn(r.x, r.y + r.w), {uv.x, uv.y}, color}},
         texture);
}

void Renderer2D::DrawQuad(const std::array<Vertex2D, 4>& corners, const Texture* texture) {
    Emit(corners, texture);
}

// Tests the quad's bounding box against the innermost clip, which already includes the outer ones.
// Merely touching an edge counts as outside. A turned quad may pass although only its box
// overlaps; the scissor then hides it.
bool Renderer2D::OutsideClip(const std::array<Vertex2D, 4>& corners) const {
    if (clipDepth_ == 0) return false;
    const glm::ivec4& c = clips_[clipDepth_ - 1];
    glm::vec2 lo = corners[0].position, hi = corners[0].position;
    for (const Vertex2D& v : corners) {
        lo = glm::min(lo, v.position);
        hi = glm::max(hi, v.position);
    }
    return hi.x <= c.x || hi.y <= c.y || lo.x >= c.x + c.z || lo.y >= c.y + c.w;
}

// The steps depend on their order: clipping comes before the atlas because it interpolates the
// picture's own coordinates, and the batch is compared last, once the final texture and scissor
// are known.
void Renderer2D::Emit(const std::array<Vertex2D, 4>& corners, const Texture* texture) {
    if (!begun_) {
        Log::Warning("render: Renderer2D::DrawQuad outside Begin/End ignored");
        return;
    }
    // A texture without a picture is drawn as a plain quad in the given colour.
    if (texture && texture->empty()) texture = nullptr;
    if (OutsideClip(corners)) return;
    // Counted before the drawing_ test, so the count goes up without a GL context too.
    ++quadCount_;
    if (!drawing_) return;
    std::array<Vertex2D, 4> q = corners;
    // Upright quads are cut to the clip on the CPU, so clipping never splits a batch; only a
    // turned quad under a clip needs the scissor.
    glm::ivec4 scissor = kNoScissor;
    if (clipDepth_ > 0) {
        if (!Upright(q))
            scissor = clips_[clipDepth_ - 1];
        else if (!ClipUpright(q, clips_[clipDepth_ - 1]))
            return;
    }
    TextureAtlas& atlas = TextureAtlas::Shared();
    glm::vec4 region{0.0f};
    bool inAtlas = false;
    if (!texture) {
        inAtlas = atlas.WhiteRegion(region);
    } else if (UvInUnitSquare(q)) {
        // Placing the picture could replace atlas pixels that quads already gathered still refer
        // to, so those are drawn first.
        if (batchAtlas_ && atlas.WouldOverwriteInBatch(*texture)) Flush();
        TextureAtlas::Result placed = atlas.Place(*texture, region);
        if (placed == TextureAtlas::Result::Full) {
            Flush();  // what is gathered shows the atlas as it is now
            atlas.Reset();
            placed = atlas.Place(*texture, region);
        }
        // With any other result, even after the reset, the quad falls back to the picture's own
        // texture.
        inAtlas = placed == TextureAtlas::Result::Placed;
    }
    if (inAtlas) {
        // Moves 0..1 coordinates into the picture's part of the atlas: u = 0.5 in a region from
        // 0.25 to 0.5 becomes 0.375.
        for (Vertex2D& v : q)
            v.uv = glm::mix(glm::vec2(region.x, region.y), glm::vec2(region.z, region.w), v.uv);
        texture = nullptr;
    }
    if (inAtlas != batchAtlas_ || texture != batchTexture_ || scissor != batchScissor_ ||
        vertices_.size() + 4 > kMaxVertices) {
        // Flush reads the batch fields, so they may change only after it. For the first quad of a
        // frame it finds no vertices and returns at once.
        Flush();
        batchAtlas_ = inAtlas;
        batchTexture_ = texture;
        batchScissor_ = scissor;
    }
    for (const Vertex2D& v : q)
        vertices_.push_back({v.position.x, v.position.y, v.uv.x, v.uv.y, ToByte(v.color.r), ToByte(v.color.g),
                             ToByte(v.color.b), ToByte(v.color.a)});
}

void Renderer2D::Flush() {
    if (!drawing_ || vertices_.empty()) return;
    Gpu& g = *gpu_;
    // batchTexture_ is a borrowed pointer that is followed only here, so a texture kept out of the
    // atlas must outlive its batch, which ends at End at the latest. glId may upload and bind on
    // its own, hence the explicit bind further down.
    GLuint texId = 0;
    if (batchAtlas_)
        texId = TextureAtlas::Shared().glId();
    else
        texId = (batchTexture_ ? *batchTexture_ : g.white).glId();
    glUseProgram(g.program.id());
    glUniform2f(g.screenLoc, static_cast<float>(width_), static_cast<float>(height_));
    glUniform1i(g.textureLoc, 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texId);
    if (batchScissor_ == kNoScissor) {
        glDisable(GL_SCISSOR_TEST);
    } else {
        glEnable(GL_SCISSOR_TEST);
        glScissor(batchScissor_.x, batchScissor_.y, batchScissor_.z, batchScissor_.w);
    }
    glBindVertexArray(g.vao);
    glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
    const auto bytes = static_cast<GLsizeiptr>(vertices_.size() * sizeof(PackedVertex));
    glBufferData(GL_ARRAY_BUFFER, kBufferBytes, nullptr,
                 GL_STREAM_DRAW);  // orphan the previous contents instead of waiting on them
    glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, vertices_.data());
    // Six indices for every four vertices: 12 vertices are 3 quads and 18 indices.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(vertices_.size() / 4 * 6), GL_UNSIGNED_SHORT, nullptr);
    glBindVertexArray(0);
    ++drawCalls_;
    vertices_.clear();
    if (batchAtlas_) TextureAtlas::Shared().BatchDrawn();
}

void Renderer2D::PushClipRect(glm::vec4 r) {
    if (clipDepth_ == kMaxClipDepth) {
        if (overflowDepth_ == 0) Log::Warning("render: clip rectangles nested too deep; inner ones ignored");
        // Ignored pushes are counted so that their pops do not remove one of the stored clips.
        ++overflowDepth_;
        return;
    }
    // Whole pixels: a scissor cannot cut a pixel in two.
    int x0 = static_cast<int>(std::floor(r.x)), y0 = static_cast<int>(std::floor(r.y));
    // Rounds outwards, so partly covered pixels stay visible: x = 10.4 with width 5.2 spans 10 to
    // 16. A negative size counts as zero.
    int x1 = static_cast<int>(std::ceil(r.x + std::max(r.z, 0.0f)));
    int y1 = static_cast<int>(std::ceil(r.y + std::max(r.w, 0.0f)));
    if (clipDepth_ > 0) {
        const glm::ivec4& p = clips_[clipDepth_ - 1];
        x0 = std::max(x0, p.x);
        y0 = std::max(y0, p.y);
        x1 = std::min(x1, p.x + p.z);
        y1 = std::min(y1, p.y + p.w);
    }
    // Rectangles that do not overlap become an empty clip of size 0; glScissor rejects negative
    // sizes.
    clips_[clipDepth_++] = glm::ivec4(x0, y0, std::max(x1 - x0, 0), std::max(y1 - y0, 0));
}

void Renderer2D::PopClipRect() {
    // Ignored pushes are the innermost ones, so their pops come first.
    if (overflowDepth_ > 0) {
        --overflowDepth_;
        return;
    }
    if (clipDepth_ == 0) {
        Log::Warning("render: PopClipRect without a matching PushClipRect");
        return;
    }
    --clipDepth_;
}

void Renderer2D::End() {
    if (!begun_) return;
    // Must run before drawing_ is cleared, or the last batch would be lost.
    Flush();
    if (drawing_) {
        // glClear obeys both the scissor and the depth mask, so leaving either set would limit a
        // later clear. Blending, depth testing and culling stay as Begin set them.
        glDisable(GL_SCISSOR_TEST);
        glDepthMask(GL_TRUE);
    }
    clipDepth_ = overflowDepth_ = 0;
    begun_ = drawing_ = false;
}

}  // namespace engine
