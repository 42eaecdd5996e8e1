/*
 * Keeps a picture's pixels on the CPU and mirrors them into a GL texture on demand. Update,
 * UpdateRegion and SetNearestFilter only change CPU state and set dirty flags; glId creates the
 * texture if needed and has Upload send whatever is flagged. A new device generation sets both
 * flags again, so the stored pixels rebuild the texture.
 */
#include "engine/render/Texture.h"

#include <cstring>
#include <string>

#include "engine/core/Log.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/detail/Gl.h"

namespace engine {
namespace {

bool SizeOk(int width, int height) {
    if (width >= 1 && height >= 1 && width <= Texture::kMaxSize && height <= Texture::kMaxSize) return true;
    Log::Error("render: texture size " + std::to_string(width) + " x " + std::to_string(height) + " refused");
    return false;
}

}  // namespace

Texture::Texture(int width, int height, const void* rgba) {
    Update(width, height, rgba);
}

Texture::~Texture() {
    GraphicsDevice::Active().Destroy(GpuObject::Texture, id_, generation_);
}

bool Texture::Update(int width, int height, const void* rgba) {
    if (!SizeOk(width, height)) return false;
    size_t bytes = static_cast<size_t>(width) * static_cast<size_t>(height) * 4;
    pixels_.resize(bytes);
    if (rgba)
        std::memcpy(pixels_.data(), rgba, bytes);
    else
        std::memset(pixels_.data(), 0, bytes);
    width_ = width;
    height_ = height;
    dirty_ = true;
    // Lets holders of a copy, such as an atlas slot, notice that the picture has changed.
    ++version_;
    return true;
}

bool Texture::UpdateRegion(int x, int y, int width, int height, const void* rgba) {
    // An empty texture has size 0 x 0, so every region is refused until Update has given it a
    // picture.
    if (!rgba || x < 0 || y < 0 || width < 1 || height < 1 || x + width > width_ || y + height > height_) {
        Log::Error("render: texture region update outside the picture refused");
        return false;
    }
    const auto* src = static_cast<const uint8_t*>(rgba);
    size_t row = static_cast<size_t>(width) * 4;
    // Copies row by row, since the source is tightly packed while rows in the picture are width_
    // pixels apart.
    for (int r = 0; r < height; ++r)
        std::memcpy(&pixels_[(static_cast<size_t>(y + r) * width_ + x) * 4], src + r * row, row);
    dirty_ = true;
    ++version_;
    return true;
}

void Texture::SetNearestFilter(bool nearest) {
    if (nearest_ == nearest) return;
    nearest_ = nearest;
    filterDirty_ = true;
}

// Const because drawing only refreshes the cached GL side, whose fields are mutable. The call may
// bind the texture to the active unit as part of an upload.
unsigned Texture::glId() const {
    if (width_ == 0) return 0;
    if (generation_ != GraphicsDevice::generation()) {
        id_ = 0;  // made in a context that no longer exists
        // A size of 0 never matches the picture's, so Upload allocates storage anew instead of
        // writing into a texture that has none.
        gpuWidth_ = gpuHeight_ = 0;
        dirty_ = filterDirty_ = true;
    }
    if (!id_) {
        id_ = GraphicsDevice::Active().Create(GpuObject::Texture);
        generation_ = GraphicsDevice::generation();
        if (!id_) return 0;  // a device that keeps no textures (the null one): the CPU copy stays
    }
    if (dirty_ || filterDirty_) Upload();
    return id_;
}

void Texture::Upload() const {
    glBindTexture(GL_TEXTURE_2D, id_);
    if (filterDirty_) {
        GLint filter = nearest_ ? GL_NEAREST : GL_LINEAR;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        filterDirty_ = false;
    }
    if (dirty_) {
        // Rows are read as tightly packed, whatever alignment was set earlier.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        // Storage is reallocated only when the size changed; otherwise the whole picture
        // overwrites the existing storage, even after a small UpdateRegion.
        if (gpuWidth_ != width_ || gpuHeight_ != height_) {
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                         pixels_.data());
            gpuWidth_ = width_;
            gpuHeight_ = height_;
        } else {
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE,
                            pixels_.data());
        }
        dirty_ = false;
    }
}

}  // namespace engine
