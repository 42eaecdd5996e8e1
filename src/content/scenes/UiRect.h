#pragma once
#include <glm/glm.hpp>

#include "engine/ui/RectTransform.h"

namespace Korvane::Dashvale {

// Where an interface object sits in its parent, in canvas units of the 480 × 800 reference:
// the anchors, the pivot, the offset of the pivot from the anchors and the size.
struct UiRect {
    glm::vec2 anchorMin{0.5f};
    glm::vec2 anchorMax{0.5f};
    glm::vec2 pivot{0.5f};
    glm::vec2 position{0.0f};
    glm::vec2 size{100.0f};

    // Covers the parent, `inset` units in from every edge.
    static UiRect Fill(float inset = 0.0f) {
        return {glm::vec2(0.0f), glm::vec2(1.0f), glm::vec2(0.5f), glm::vec2(0.0f), glm::vec2(-2.0f * inset)};
    }
    // A fixed size, its pivot at `anchor` of the parent (0..1 each way) moved by `position`.
    static UiRect At(glm::vec2 anchor, glm::vec2 position, glm::vec2 size) {
        return {anchor, anchor, anchor, position, size};
    }
    // Centred on the parent's centre, moved by `position`.
    static UiRect Centre(glm::vec2 position, glm::vec2 size) { return At(glm::vec2(0.5f), position, size); }
    // A full-width band `height` high whose top is `top` below the parent's top.
    static UiRect TopBand(float top, float height, float sideInset = 0.0f) {
        return {{0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 1.0f}, {0.0f, -top}, {-2.0f * sideInset, height}};
    }

    void ApplyTo(engine::RectTransform& rect) const {
        rect.anchorMin = anchorMin;
        rect.anchorMax = anchorMax;
        rect.pivot = pivot;
        rect.anchoredPosition = position;
        rect.sizeDelta = size;
    }
};

}  // namespace Korvane::Dashvale
