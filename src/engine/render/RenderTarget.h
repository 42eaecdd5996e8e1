#pragma once
#include <cstdint>

namespace engine {

// An offscreen picture (colour and depth) the renderer can draw into instead of the window:
// screenshots at any size, tests. Made lazily in the current GL context.
class RenderTarget {
  public:
    RenderTarget(int width, int height);
    ~RenderTarget();
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    // A size outside 1..Texture::kMaxSize is refused (logged) and keeps the old one.
    bool Resize(int width, int height);
    // Binds it as the drawing and reading framebuffer; false (logged once) when it cannot be made.
    bool Bind();
    // Back to the window's framebuffer.
    static void BindWindow();

  private:
    void Release();
    bool Create();
    int width_ = 0, height_ = 0;
    unsigned fbo_ = 0, color_ = 0, depth_ = 0;
    uint32_t generation_ = 0;
    bool failed_ = false;
};

}  // namespace engine
