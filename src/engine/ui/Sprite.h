#pragma once
#include <glm/glm.hpp>
#include <memory>

namespace engine {

class Texture;

// A picture for images: a texture (shared by every image showing it), the region of it to
// show (u0, v0 top-left, u1, v1 bottom-right) and, for sliced images, the border widths in
// texture pixels (left, bottom, right, top) that keep their size when the image stretches.
struct Sprite {
    std::shared_ptr<const Texture> texture;
    glm::vec4 uv{0.0f, 0.0f, 1.0f, 1.0f};
    glm::vec4 border{0.0f};

    // Pixel size of the region (0 × 0 without a texture).
    glm::vec2 size() const;
    explicit operator bool() const { return texture != nullptr; }
    bool operator==(const Sprite& other) const {
        return texture == other.texture && uv == other.uv && border == other.border;
    }
};

}  // namespace engine
