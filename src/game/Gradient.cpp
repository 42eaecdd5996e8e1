/*
 * Tints a mesh by scaling each vertex's position to its span on one axis, then blending two
 * colours by that fraction.
 */
#include "game/Gradient.h"

#include <algorithm>

namespace Korvane::Dashvale {

glm::u8vec4 Gradient::ColorAt(float t) const {
    const glm::vec4 end(EndColor), start(StartColor);
    const glm::vec4 mixed = end + t * (start - end);
    // Conversion truncates: halfway between 0 and 255 gives 127.
    return glm::u8vec4(glm::clamp(mixed, glm::vec4(0.0f), glm::vec4(255.0f)));
}

void Gradient::ModifyMesh(std::span<Vertex> vertices) const {
    if (!isActiveAndEnabled() || vertices.empty()) return;
    const int axis = GradientType == Type::Vertical ? 1 : 0;
    float low = vertices.front().position[axis], high = low;
    for (const Vertex& v : vertices) {
        low = std::min(low, v.position[axis]);
        high = std::max(high, v.position[axis]);
    }
    const float extent = high - low;
    for (Vertex& v : vertices) {
        // With span 0 to 200 and Offset 0.25, position 150 gives 0.5; zero extent skips the
        // division and yields EndColor.
        const float t =
            extent > 0.0f ? std::clamp((v.position[axis] - low) / extent - Offset, 0.0f, 1.0f) : 0.0f;
        v.color = ColorAt(t);
    }
}

}  // namespace Korvane::Dashvale
