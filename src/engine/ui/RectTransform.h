#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {

class Canvas;
class GameObject;

// The rectangle of an interface object, relative to its parent's rectangle: anchors (fractions
// of the parent's rectangle), pivot (a fraction of its own), anchoredPosition (pivot offset
// from the anchor point) and sizeDelta (size beyond the anchors' span). Units are canvas units
// (the 480 × 800 reference); y points up. The object's Transform supplies the local scale
// (x and y, about the pivot; children are scaled with it) and, for its own drawing only, the
// rotation about z.
class RectTransform final : public Component {
  public:
    glm::vec2 anchorMin{0.5f};
    glm::vec2 anchorMax{0.5f};
    glm::vec2 pivot{0.5f};
    glm::vec2 anchoredPosition{0.0f};
    glm::vec2 sizeDelta{100.0f, 100.0f};

    // Where the rectangle lands: screen = origin + scale * p for a point p of its own space.
    struct Placement {
        glm::vec2 origin{0.0f};
        glm::vec2 scale{1.0f};
        glm::vec2 min{0.0f};   // bottom-left corner, own space
        glm::vec2 size{0.0f};  // own units
        glm::vec4 screenRect() const { return {origin + scale * min, scale * size}; }
    };
    Placement placement() const;
    // Own space relative to the pivot: (x, y) of the bottom-left corner, then width and height.
    glm::vec4 rect() const;
    glm::vec2 size() const { return placement().size; }
    // Pixels, origin at the bottom-left of the screen.
    glm::vec4 screenRect() const { return placement().screenRect(); }
    bool ContainsScreenPoint(glm::vec2 screen) const;
    // A screen point in own space, relative to the pivot.
    glm::vec2 ScreenToLocalPoint(glm::vec2 screen) const;

    RectTransform* parentRect() const;
    // The root canvas above (or on) this object; null when it is under none.
    Canvas* rootCanvas() const;

    glm::vec2 offsetMin() const { return anchoredPosition - sizeDelta * pivot; }
    glm::vec2 offsetMax() const { return anchoredPosition + sizeDelta * (glm::vec2(1.0f) - pivot); }
    void SetOffsetMin(glm::vec2 value);
    void SetOffsetMax(glm::vec2 value);
    // axis 0 = horizontal, 1 = vertical; keeps the anchors.
    void SetSizeWithCurrentAnchors(int axis, float size);
    // Fills the parent: anchors 0..1, no offsets.
    void StretchToParent();

    // The object's RectTransform, added when it has none.
    static RectTransform* Ensure(GameObject* object);
    // The placement that children of `object` are laid out in (its rectangle, or the canvas or
    // screen when it has none).
    static Placement PlacementOf(const GameObject* object);
};

}  // namespace engine
