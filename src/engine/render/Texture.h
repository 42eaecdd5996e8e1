#pragma once
#include <cstdint>
#include <vector>

namespace engine {

// An RGBA8 picture with straight (not premultiplied) alpha. The first row of the pixels is the
// top of the picture. The pixels are kept on the CPU and sent to the GPU lazily, at the first
// draw that needs them, so a texture can be made before any GL context exists (headless tests)
// and survives a lost context (it is simply sent again).
class Texture {
  public:
    static constexpr int kMaxSize = 8192;

    Texture() = default;
    // rgba holds width × height × 4 bytes; null gives a transparent picture. A size outside
    // 1..kMaxSize is refused with a log line and leaves an empty texture.
    Texture(int width, int height, const void* rgba);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    // Replaces the whole picture (the size may change). Same rules as the constructor; a
    // refused update keeps the previous picture.
    bool Update(int width, int height, const void* rgba);
    // Replaces a rectangle (x, y from the top-left corner); refused when it does not fit.
    bool UpdateRegion(int x, int y, int width, int height, const void* rgba);

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return width_ == 0; }
    const std::vector<uint8_t>& pixels() const { return pixels_; }
    // Nearest-neighbour sampling instead of the default bilinear (crisp pixel art).
    void SetNearestFilter(bool nearest);
    bool nearestFilter() const { return nearest_; }
    // Changes with every new picture (Update, UpdateRegion).
    uint32_t version() const { return version_; }

    // The GL texture name, uploading first if needed; 0 when there is no GL context or no picture.
    unsigned glId() const;

  private:
    friend class TextureAtlas;
    // Where the atlas holds a copy of this picture; valid while `epoch` is the atlas's.
    struct AtlasSlot {
        uint32_t epoch = 0, version = 0;
        int x = 0, y = 0, capacityWidth = 0, capacityHeight = 0;  // inside the gutter
        uint64_t batch = 0;                                       // the last batch that showed it
    };
    void Upload() const;
    std::vector<uint8_t> pixels_;
    int width_ = 0;
    int height_ = 0;
    bool nearest_ = false;
    mutable unsigned id_ = 0;
    mutable uint32_t generation_ = 0;
    mutable int gpuWidth_ = 0, gpuHeight_ = 0;
    mutable bool dirty_ = true;
    mutable bool filterDirty_ = true;
    uint32_t version_ = 0;
    mutable AtlasSlot atlasSlot_;
};

}  // namespace engine
