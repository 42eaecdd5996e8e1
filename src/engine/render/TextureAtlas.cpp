/*
 * Packs pictures into one GL texture by laying them out on horizontal shelves, and hands back
 * their uv rectangles. Place takes a picture through the size and filter checks, EnsureGpu,
 * Allocate and Upload, skipping the last two when its slot already holds the current version. The
 * slot is stored in the Texture and counts as valid while its epoch equals the atlas's, so Reset
 * drops all placements by taking a new epoch. Shelves are not freed one by one. Place does not
 * check the pending batch itself: call WouldOverwriteInBatch before it, and Reset after Full.
 */
#include "engine/render/TextureAtlas.h"

#include <algorithm>
#include <atomic>
#include <cstring>

#include "engine/render/GraphicsDevice.h"
#include "engine/render/Texture.h"
#include "engine/render/detail/Gl.h"

namespace engine {
namespace {

// Epochs are unique across atlases, so a texture's slot never passes for another atlas's.
uint32_t NextEpoch() {
    // Relaxed order is enough: callers need distinct numbers, not ordering with other memory.
    static std::atomic<uint32_t> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
}

int RoundUp(int v, int step) {
    // For v of zero or more: RoundUp(50, 16) is 65 / 16 * 16 = 64, and 48 stays 48.
    return (v + step - 1) / step * step;
}

constexpr int kWhiteSize = 4;

}  // namespace

TextureAtlas& TextureAtlas::Shared() {
    static TextureAtlas atlas;
    return atlas;
}

TextureAtlas::TextureAtlas() : epoch_(NextEpoch()) {
    // 510 + 2 = 512 a side, so 1 MiB is reserved once and Upload's resize does not reallocate for
    // pictures Place accepts.
    const size_t side = kMaxPicture + 2 * kGutter;
    scratch_.reserve(side * side * 4);
}

TextureAtlas::~TextureAtlas() {
    // The generation goes along so that a name from an earlier context does not delete a live
    // object of the present one.
    GraphicsDevice::Active().Destroy(GpuObject::Texture, id_, generation_);
}

void TextureAtlas::Reset() {
    // The GL texture and its old pixels stay; slots with the old epoch simply stop matching,
    // without a visit to each Texture.
    epoch_ = NextEpoch();
    shelfCount_ = 0;
    nextShelfY_ = 0;
    whitePlaced_ = false;
    ++resets_;
}

bool TextureAtlas::EnsureGpu() {
    const uint32_t now = GraphicsDevice::generation();
    if (generation_ == now) return id_ != 0;  // made, or this device keeps no textures
    // A new context: the old texture name died with the old one, and so did every copy.
    Reset();
    id_ = GraphicsDevice::Active().Create(GpuObject::Texture);
    // Recorded even when Create gave 0, so a device without textures is not asked again until the
    // generation changes.
    generation_ = now;
    if (!id_) return false;
    glBindTexture(GL_TEXTURE_2D, id_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kSize, kSize, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    return true;
}

unsigned TextureAtlas::glId() {
    return EnsureGpu() ? id_ : 0;
}

// Gives the picture's own corner, inside its gutter. On failure no shelf has changed, so the
// caller can Reset and try again.
bool TextureAtlas::Allocate(int width, int height, int& x, int& y) {
    const int w = width + 2 * kGutter, h = height + 2 * kGutter;
    // The lowest shelf tall enough without wasting more than a third of its height.
    Shelf* best = nullptr;
    for (int i = 0; i < shelfCount_; ++i) {
        Shelf& s = shelves_[i];
        // With h = 18, shelves 18 to 27 high qualify (27 * 2 <= 18 * 3); a 28 high one would waste
        // too much.
        if (s.height >= h && s.height * 2 <= h * 3 && s.x + w <= kSize && (!best || s.height < best->height))
            best = &s;
    }
    if (!best) {
        // Width needs no test for a new shelf: Place limits a padded picture to 512 of the 1024
        // pixels.
        if (shelfCount_ == kMaxShelves || nextShelfY_ + h > kSize) return false;
        best = &shelves_[shelfCount_++];
        *best = Shelf{nextShelfY_, h, 0};
        nextShelfY_ += h;
    }
    x = best->x + kGutter;
    y = best->y + kGutter;
    best->x += w;
    return true;
}

void TextureAtlas::Upload(const Texture& texture, int x, int y) {
    const int w = texture.width(), h = texture.height();
    const int pw = w + 2 * kGutter, ph = h + 2 * kGutter;
    scratch_.resize(static_cast<size_t>(pw) * ph * 4);
    const uint8_t* src = texture.pixels().data();
    for (int row = 0; row < ph; ++row) {
        // Clamping repeats the first and last rows in the gutter: for h = 8, rows 0 to 9 read
        // source rows 0, 0, 1 ... 7, 7. The corners follow from it, as the side gutters copy the
        // ends of the clamped row.
        const int sy = std::clamp(row - kGutter, 0, h - 1);
        uint8_t* dst = &scratch_[static_cast<size_t>(row) * pw * 4];
        const uint8_t* line = src + static_cast<size_t>(sy) * w * 4;
        for (int g = 0; g < kGutter; ++g) {
            std::memcpy(dst + g * 4, line, 4);
            std::memcpy(dst + (kGutter + w + g) * 4, line + (w - 1) * 4, 4);
        }
        std::memcpy(dst + kGutter * 4, line, static_cast<size_t>(w) * 4);
    }
    glBindTexture(GL_TEXTURE_2D, id_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x - kGutter, y - kGutter, pw, ph, GL_RGBA, GL_UNSIGNED_BYTE,
                    scratch_.data());
    ++uploads_;
}

void TextureAtlas::PlaceWhite() {
    int x = 0, y = 0;
    // Without room whitePlaced_ stays false, and the next Place or WhiteRegion tries again.
    if (!Allocate(kWhiteSize, kWhiteSize, x, y)) return;
    static const std::vector<uint8_t> pixels(kWhiteSize * kWhiteSize * 4, 255);
    static const Texture white(kWhiteSize, kWhiteSize, pixels.data());
    Upload(white, x, y);
    const float k = 1.0f / kSize;
    const glm::vec2 centre((static_cast<float>(x) + kWhiteSize * 0.5f) * k,
                           (static_cast<float>(y) + kWhiteSize * 0.5f) * k);
    // Both corners are the block's centre, so a quad samples one point, two texels from the
    // block's edges.
    white_ = glm::vec4(centre, centre);
    whitePlaced_ = true;
}

bool TextureAtlas::WhiteRegion(glm::vec4& region) {
    if (!EnsureGpu()) return false;
    if (!whitePlaced_) PlaceWhite();
    region = white_;
    return whitePlaced_;
}

bool TextureAtlas::WouldOverwriteInBatch(const Texture& texture) const {
    const Texture::AtlasSlot& slot = texture.atlasSlot_;
    return slot.epoch == epoch_ && slot.version != texture.version() && slot.batch == batch_;
}

TextureAtlas::Result TextureAtlas::Place(const Texture& texture, glm::vec4& region) {
    const int w = texture.width(), h = texture.height();
    // EnsureGpu comes last so refused pictures create nothing, and before the slot is compared
    // because it may Reset and change epoch_.
    if (w == 0 || w > kMaxPicture || h > kMaxPicture || texture.nearestFilter() || !EnsureGpu())
        return Result::Refused;
    if (!whitePlaced_) PlaceWhite();
    Texture::AtlasSlot& slot = texture.atlasSlot_;
    const bool placed = slot.epoch == epoch_;
    if (!placed || slot.version != texture.version()) {
        // A 50 x 13 picture gets room for 64 x 16. One that outgrows its room moves, and the old
        // room stays taken until Reset.
        if (!placed || w > slot.capacityWidth || h > slot.capacityHeight) {
            // Room to grow a little, so that a label changing its text keeps its place.
            const int cw = std::min(RoundUp(w, 16), kMaxPicture), ch = std::min(RoundUp(h, 8), kMaxPicture);
            int x = 0, y = 0;
            if (!Allocate(cw, ch, x, y)) return Result::Full;
            slot = Texture::AtlasSlot{epoch_, 0, x, y, cw, ch, 0};
        }
        Upload(texture, slot.x, slot.y);
        slot.version = texture.version();
    }
    // Stamped even when nothing was copied, since WouldOverwriteInBatch must know that this batch
    // shows the slot.
    slot.batch = batch_;
    const float k = 1.0f / kSize;
    // Spans the picture's present size, not its capacity: w = 50 at x = 1 gives u from 1/1024 to
    // 51/1024.
    region = {static_cast<float>(slot.x) * k, static_cast<float>(slot.y) * k,
              static_cast<float>(slot.x + w) * k, static_cast<float>(slot.y + h) * k};
    return Result::Placed;
}

}  // namespace engine
