/*
 * Keeps a number within two limits and shows it through the anchors of a fill and a handle.
 * Pointer input becomes a fraction along the track, goes through SetNormalizedValue and SetValue,
 * and ends in Set, the one place that stores the value, moves the visuals and notifies.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

int Slider::axis() const {
    return direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1;
}
bool Slider::reversed() const {
    return direction == Direction::RightToLeft || direction == Direction::TopToBottom;
}

void Slider::SetValue(float value) {
    Set(value, true);
}
void Slider::SetValueWithoutNotify(float value) {
    Set(value, false);
}

void Slider::Set(float value, bool notify) {
    // The limits may be given in either order, while std::clamp needs them sorted.
    const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    if (!std::isfinite(value)) value = lo;
    value = std::clamp(value, lo, hi);
    if (wholeNumbers) value = std::round(value);
    const bool changed = value != value_;
    value_ = value;
    // Runs even for an unchanged value, because the limits or the direction may have changed since
    // the last call.
    UpdateVisuals();
    if (changed && notify) onValueChanged.Invoke(value_);
}

float Slider::normalizedValue() const {
    // Equal limits would divide by zero. Reversed limits work, as both signs cancel: from 10 to 0,
    // a value of 7.5 gives 0.25.
    if (maxValue == minValue) return 0.0f;
    return std::clamp((value_ - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float value) {
    SetValue(minValue + (maxValue - minValue) * value);
}

void Slider::OnPointerDown(const PointerEventData& e) {
    Selectable::OnPointerDown(e);
    if (IsInteractable()) FollowPointer(e.position);
}

void Slider::OnDrag(const PointerEventData& e) {
    if (IsInteractable()) FollowPointer(e.position);
}

void Slider::OnEnable() {
    UpdateVisuals();
}

// The track is the handle's container (or the fill's, or the slider itself).
void Slider::FollowPointer(glm::vec2 screen) {
    RectTransform* track = nullptr;
    if (RectTransform* h = handleRect.get()) track = h->parentRect();
    if (!track)
        if (RectTransform* f = fillRect.get()) track = f->parentRect();
    if (!track) track = RectTransform::Ensure(gameObject());
    const glm::vec4 r = track->rect();
    const glm::vec2 local = track->ScreenToLocalPoint(screen);
    const int a = axis();
    const float length = a == 0 ? r.z : r.w;
    // A track without length gives no fraction, so the value stays as it is.
    if (length <= 0.0f) return;
    // Measured from the track's lower edge: 30 on a track starting at -50 with length 200 gives
    // 0.4, or 0.6 when reversed.
    float t = std::clamp(((a == 0 ? local.x - r.x : local.y - r.y)) / length, 0.0f, 1.0f);
    if (reversed()) t = 1.0f - t;
    SetNormalizedValue(t);
}

void Slider::UpdateVisuals() {
    const int a = axis();
    const float t = normalizedValue();
    if (RectTransform* f = fillRect.get()) {
        // The fill grows from the side where the value starts: reversed at 0.3 it spans 0.7 to 1.
        // The other axis keeps its anchors.
        if (reversed()) {
            f->anchorMin[a] = 1.0f - t;
            f->anchorMax[a] = 1.0f;
        } else {
            f->anchorMin[a] = 0.0f;
            f->anchorMax[a] = t;
        }
    }
    if (RectTransform* h = handleRect.get()) {
        const float at = reversed() ? 1.0f - t : t;
        h->anchorMin[a] = h->anchorMax[a] = at;
    }
}

}  // namespace engine
