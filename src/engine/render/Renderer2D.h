#pragma once
#include <array>
#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <vector>

namespace engine {

class Texture;

// One corner of a 2D quad: position in screen pixels (origin bottom-left, y up), texture
// coordinates (v = 0 at the top row of the picture) and a straight-alpha colour in 0..1.
struct Vertex2D {
    glm::vec2 position{0.0f};
    glm::vec2 uv{0.0f};
    glm::vec4 color{1.0f};
};

// Batched screen-space quads for the interface, drawn after the 3D scene: either from a
// RenderOverlay registered with the Renderer (called right after the scene), or from a
// WorldSystem added after the Renderer, between Begin and End in its OnFrameEnd.
//
// Colours and textures use straight (not premultiplied) alpha: the texture is multiplied by the
// colour and blended with source-alpha / one-minus-source-alpha. Quads are drawn in the order
// given, in as few draws as that allows: small pictures (labels, icons, panels) and plain
// quads are drawn from the shared TextureAtlas, so they share one batch whatever they show;
// upright quads are clipped on the CPU. A batch is cut only by a picture kept out of the
// atlas (large or nearest-sampled), a turned quad under a clip, or a full vertex buffer.
//
// Without a GL context every call is cheap and draws nothing (headless logic tests), but quads
// are still counted and clipped, so a test can see what would have been drawn.
class Renderer2D {
  public:
    static constexpr int kMaxQuadsPerBatch = 2048;
    static constexpr int kMaxClipDepth = 16;

    Renderer2D();
    ~Renderer2D();
    Renderer2D(const Renderer2D&) = delete;
    Renderer2D& operator=(const Renderer2D&) = delete;

    // Starts a frame of 2D drawing over the whole target of this size (pixels).
    void Begin(int screenWidth, int screenHeight);
    // rectPixels = (x, y, width, height), origin bottom-left. uv = (u0, v0, u1, v1), where (u0, v0)
    // is the picture's top-left corner, so the default draws the picture upright.
    void DrawQuad(glm::vec4 rectPixels, glm::vec4 color, const Texture* texture = nullptr,
                  glm::vec4 uv = {0.0f, 0.0f, 1.0f, 1.0f});
    // The same, turned counter-clockwise by rotationDegrees about pivot (a fraction of the rect:
    // (0.5, 0.5) is its centre).
    void DrawQuad(glm::vec4 rectPixels, glm::vec4 color, const Texture* texture, glm::vec4 uv,
                  float rotationDegrees, glm::vec2 pivot = {0.5f, 0.5f});
    // Free-form quad, corners in the order bottom-left, bottom-right, top-right, top-left
    // (per-corner colours give gradients).
    void DrawQuad(const std::array<Vertex2D, 4>& corners, const Texture* texture = nullptr);
    // Drawing is limited to the intersection of all pushed rectangles (x, y, width, height).
    void PushClipRect(glm::vec4 rectPixels);
    void PopClipRect();
    void End();

    bool begun() const { return begun_; }
    // Since the last Begin: quads accepted (not clipped away) and GL draw calls issued.
    int quadCount() const { return quadCount_; }
    int drawCallCount() const { return drawCalls_; }

  private:
    struct PackedVertex {
        float x, y, u, v;
        uint8_t r, g, b, a;
    };
    struct Gpu;
    bool EnsureGpu();
    void Emit(const std::array<Vertex2D, 4>& corners, const Texture* texture);
    void Flush();
    bool OutsideClip(const std::array<Vertex2D, 4>& corners) const;

    std::unique_ptr<Gpu> gpu_;
    std::vector<PackedVertex> vertices_;
    std::array<glm::ivec4, kMaxClipDepth> clips_{};
    int clipDepth_ = 0;
    int overflowDepth_ = 0;                  // pushes beyond kMaxClipDepth, ignored but balanced
    const Texture* batchTexture_ = nullptr;  // outside the atlas (null: white)
    bool batchAtlas_ = false;
    glm::ivec4 batchScissor_{0, 0, -1, -1};
    int width_ = 0, height_ = 0;
    int quadCount_ = 0, drawCalls_ = 0;
    bool begun_ = false;
    bool drawing_ = false;  // begun with a GL context
};

}  // namespace engine
