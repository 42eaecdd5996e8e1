/*
 * Works out where interface rectangles land on screen and converts between offsets, sizes and
 * points. Nothing is cached: placement and PlacementOf call each other up the parent chain until a
 * root canvas or the screen ends it, so each query reflects the current fields and costs more the
 * deeper the object sits.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"

namespace engine {

RectTransform::Placement RectTransform::PlacementOf(const GameObject* object) {
    // Ancestors with neither a root canvas nor a RectTransform are passed over, their scale
    // included. A null object gets the screen.
    for (const GameObject* o = object; o; o = o->parent()) {
        if (auto* canvas = o->GetComponent<Canvas>(); canvas && canvas->isRootCanvas())
            return canvas->rootPlacement();
        if (auto* rt = o->GetComponent<RectTransform>()) return rt->placement();
    }
    Placement screen;
    screen.size = glm::vec2(static_cast<float>(Screen::width), static_cast<float>(Screen::height));
    return screen;
}

RectTransform::Placement RectTransform::placement() const {
    const GameObject* self = gameObject();
    if (auto* canvas = self->GetComponent<Canvas>(); canvas && canvas->isRootCanvas())
        return canvas->rootPlacement();
    const Placement parent = PlacementOf(self->parent());
    const glm::vec2 anchorLow = parent.min + anchorMin * parent.size;
    const glm::vec2 anchorHigh = parent.min + anchorMax * parent.size;
    Placement p;
    // With a parent 400 wide, anchors 0 and 1 and sizeDelta -20, the width is 380; a centred pivot
    // at 200 then puts min at 10.
    p.size = (anchorMax - anchorMin) * parent.size + sizeDelta;
    const glm::vec2 pivotPoint = anchorLow + (anchorHigh - anchorLow) * pivot + anchoredPosition;
    p.min = pivotPoint - pivot * p.size;
    const glm::vec3 s = self->transform()->localScale();
    const glm::vec2 own(s.x, s.y);
    p.scale = parent.scale * own;
    // Shifts the origin so that scaling leaves the pivot where it was on screen: parent scale 2,
    // pivot point 100 and own scale 0.5 give origin 100 and scale 1, and the pivot still lands on
    // 200.
    p.origin = parent.origin + parent.scale * pivotPoint * (glm::vec2(1.0f) - own);
    return p;
}

glm::vec4 RectTransform::rect() const {
    Placement p = placement();
    return {-pivot * p.size, p.size};
}

bool RectTransform::ContainsScreenPoint(glm::vec2 screen) const {
    glm::vec4 r = screenRect();
    // A negative scale flips the rectangle: normalise it first.
    glm::vec2 lo = glm::min(glm::vec2(r.x, r.y), glm::vec2(r.x + r.z, r.y + r.w));
    glm::vec2 hi = glm::max(glm::vec2(r.x, r.y), glm::vec2(r.x + r.z, r.y + r.w));
    // The upper edges are excluded, so a point on the border of two touching rectangles hits just
    // one.
    return screen.x >= lo.x && screen.x < hi.x && screen.y >= lo.y && screen.y < hi.y;
}

glm::vec2 RectTransform::ScreenToLocalPoint(glm::vec2 screen) const {
    Placement p = placement();
    glm::vec2 scale = p.scale;
    if (scale.x == 0.0f) scale.x = 1e-6f;
    if (scale.y == 0.0f) scale.y = 1e-6f;
    glm::vec2 local = (screen - p.origin) / scale;
    return local - (p.min + pivot * p.size);
}

RectTransform* RectTransform::parentRect() const {
    GameObject* parent = gameObject()->parent();
    return parent ? parent->GetComponent<RectTransform>() : nullptr;
}

Canvas* RectTransform::rootCanvas() const {
    Canvas* found = nullptr;
    for (const GameObject* o = gameObject(); o; o = o->parent())
        if (auto* c = o->GetComponent<Canvas>()) found = c;
    return found;
}

void RectTransform::SetOffsetMin(glm::vec2 value) {
    // Size and position change together so that offsetMax stays put: with pivot 0.5, position 0
    // and size 100, moving the minimum from -50 to -30 gives size 80 and position 10, and the
    // maximum is still 50. SetOffsetMax mirrors this.
    glm::vec2 offset = value - offsetMin();
    sizeDelta -= offset;
    anchoredPosition += offset * (glm::vec2(1.0f) - pivot);
}

void RectTransform::SetOffsetMax(glm::vec2 value) {
    glm::vec2 offset = value - offsetMax();
    sizeDelta += offset;
    anchoredPosition += offset * pivot;
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
    const Placement parent = PlacementOf(gameObject()->parent());
    const int a = axis == 0 ? 0 : 1;
    // Takes off the part the anchors already span: size 300 in a parent of 400 with anchors 0 and
    // 1 stores -100. If the anchors are apart, a later change of the parent's size changes this
    // one too.
    sizeDelta[a] = size - parent.size[a] * (anchorMax[a] - anchorMin[a]);
}

void RectTransform::StretchToParent() {
    anchorMin = glm::vec2(0.0f);
    anchorMax = glm::vec2(1.0f);
    anchoredPosition = glm::vec2(0.0f);
    sizeDelta = glm::vec2(0.0f);
}

RectTransform* RectTransform::Ensure(GameObject* object) {
    if (!object) return nullptr;
    if (auto* rt = object->GetComponent<RectTransform>()) return rt;
    return object->AddComponent<RectTransform>();
}

}  // namespace engine
