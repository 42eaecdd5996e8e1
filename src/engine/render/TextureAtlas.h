#pragma once
#include <array>
#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

namespace engine {

class Texture;

// One GL texture holding copies of many small pictures, so that interface quads showing
// different pictures (labels, icons, panels) are drawn in one batch. A picture is placed on a
// shelf the first time it is drawn and copied again only when it changes (a new version); a
// changed picture keeps its place while it fits the room it was given (sizes are rounded up,
// so a label whose text changes seldom moves). When the atlas is full it starts over and
// places again what is drawn next. Large pictures and those sampled nearest-neighbour are not
// taken: they keep their own texture. Each picture is surrounded by a copy of its edge
// pixels, so bilinear sampling at its border reads what clamp-to-edge would.
//
// One atlas is shared by every 2D renderer of the process (GL work on the main thread only).
class TextureAtlas {
  public:
    static constexpr int kSize = 1024;
    static constexpr int kGutter = 1;
    static constexpr int kMaxPicture = kSize / 2 - 2 * kGutter;  // longest side taken: four fit

    static TextureAtlas& Shared();
    TextureAtlas();
    ~TextureAtlas();
    TextureAtlas(const TextureAtlas&) = delete;
    TextureAtlas& operator=(const TextureAtlas&) = delete;

    enum class Result { Placed, Refused, Full };
    // Makes the atlas hold the current version of `texture` and gives its uv rectangle inside
    // the atlas (u0, v0 of its top-left corner, u1, v1 of its bottom-right). Refused: the
    // picture is not for the atlas (or there is no GL context); Full: start over first.
    Result Place(const Texture& texture, glm::vec4& region);
    // Whether placing `texture` now would copy a new picture over one that quads of the
    // batch being gathered still show (the batch must be drawn first).
    bool WouldOverwriteInBatch(const Texture& texture) const;
    // A white texel, for quads without a picture; false without a GL context.
    bool WhiteRegion(glm::vec4& region);
    // Forgets every placement (the next draws place their pictures again).
    void Reset();
    // The batch that showed the atlas was drawn: what it showed may now be overwritten.
    void BatchDrawn() { ++batch_; }

    unsigned glId();
    // Since the atlas was made: pictures copied in, and restarts (tests, benchmarks).
    long uploads() const { return uploads_; }
    long resets() const { return resets_; }

  private:
    struct Shelf {
        int y = 0, height = 0, x = 0;
    };
    static constexpr int kMaxShelves = 256;
    bool EnsureGpu();
    bool Allocate(int width, int height, int& x, int& y);
    void Upload(const Texture& texture, int x, int y);
    void PlaceWhite();

    std::array<Shelf, kMaxShelves> shelves_{};
    int shelfCount_ = 0;
    int nextShelfY_ = 0;
    uint32_t epoch_;
    uint32_t generation_ = 0;
    unsigned id_ = 0;
    uint64_t batch_ = 1;
    glm::vec4 white_{0.0f};
    bool whitePlaced_ = false;
    long uploads_ = 0, resets_ = 0;
    std::vector<uint8_t> scratch_;  // one picture with its gutter, reserved at full size
};

}  // namespace engine
