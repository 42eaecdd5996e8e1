#pragma once
#include <glm/glm.hpp>

namespace engine {

// One pointer (mouse or touch) as the event system sees it; positions in screen pixels.
struct PointerEventData {
    glm::vec2 position{0.0f};
    glm::vec2 pressPosition{0.0f};
    glm::vec2 delta{0.0f};  // since the previous frame
    bool dragging = false;
};

}  // namespace engine
