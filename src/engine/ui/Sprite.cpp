/*
 * Derives a sprite's pixel size from its uv region, also when flipped: half of a 256-wide texture
 * gives 128.
 */
#include "engine/ui/Sprite.h"

#include <cmath>

#include "engine/render/Texture.h"

namespace engine {

glm::vec2 Sprite::size() const {
    if (!texture) return glm::vec2(0.0f);
    return {std::abs(uv.z - uv.x) * static_cast<float>(texture->width()),
            std::abs(uv.w - uv.y) * static_cast<float>(texture->height())};
}

}  // namespace engine
