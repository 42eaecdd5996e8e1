/*
 * Moves the content's anchoredPosition by drag, glide, spring or a normalized value. Drags,
 * LateUpdate and the normalized calls first run UpdateBounds, which stores the view and content
 * rectangles in the space of the content's parent; CalculateOffset then works from those stored
 * bounds. Drag events place the content at once. LateUpdate adds the motion after release,
 * measures the drag's speed for the glide, and reports changes by comparing with the state it kept
 * last time.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// Gives the part of an overstretch that is held back from the edge as visible stretch. It keeps
// the sign and nears viewSize without reaching it: 100 past the edge of a 200 view shows about 43.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0.0f) return 0.0f;
    return (1.0f - 1.0f / (std::abs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize *
           (overStretching < 0.0f ? -1.0f : 1.0f);
}

// A critically damped spring towards target (the usual game-engine smooth damp).
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    // Keeps omega finite when the smoothing time is zero.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    const float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * e;
    float output = target + (change + temp) * e;
    // A step that would pass the target ends on it with no speed left, so the spring does not
    // swing back and forth.
    if ((target - current > 0.0f) == (output > target)) {
        output = target;
        velocity = dt > 0.0f ? (output - target) / dt : 0.0f;
    }
    return output;
}

}  // namespace

RectTransform* ScrollRect::ViewRect() {
    if (RectTransform* v = viewport.get()) return v;
    return RectTransform::Ensure(gameObject());
}

// Undoes the parent's origin and scale, so differences between results can be added straight to
// anchoredPosition. The content must be set; a zero scale is replaced by a tiny one to avoid
// dividing by zero.
glm::vec2 ScrollRect::ToContentSpace(glm::vec2 screen) {
    const RectTransform::Placement p = RectTransform::PlacementOf(content->gameObject()->parent());
    glm::vec2 s = p.scale;
    if (s.x == 0.0f) s.x = 1e-6f;
    if (s.y == 0.0f) s.y = 1e-6f;
    return (screen - p.origin) / s;
}

// Must run again after each move of the content, since CalculateOffset sees only the stored
// rectangles. Returns false, leaving them as they were, when there is no content.
bool ScrollRect::UpdateBounds() {
    RectTransform* c = content.get();
    if (!c) return false;
    Run& r = *run_;
    auto toBounds = [&](glm::vec4 screen) {
        glm::vec2 a = ToContentSpace({screen.x, screen.y}),
                  b = ToContentSpace({screen.x + screen.z, screen.y + screen.w});
        // Sorted per axis, because a negative scale swaps the corners.
        return Bounds{glm::min(a, b), glm::max(a, b)};
    };
    r.view = toBounds(ViewRect()->screenRect());
    r.contentBounds = toBounds(c->screenRect());
    // Content smaller than the view is treated as view-sized, placed by its pivot.
    for (int a = 0; a < 2; ++a) {
        // A 100 high content in a 300 high view has an excess of 200. With pivot.y at 1 all of it
        // goes below, so a short list rests at the top.
        const float excess = r.view.size()[a] - r.contentBounds.size()[a];
        if (excess <= 0.0f) continue;
        r.contentBounds.min[a] -= excess * c->pivot[a];
        r.contentBounds.max[a] += excess * (1.0f - c->pivot[a]);
    }
    return true;
}

// Returns the correction that would bring the content back to the view's edges if it first moved
// by delta. With the view at 0..100 and the content at -20..180, a delta of 30 puts the lower edge
// at 10 and gives -10. UpdateBounds makes the content at least view-sized, so a gap can open on
// one side at a time; the small tolerance absorbs rounding.
glm::vec2 ScrollRect::CalculateOffset(glm::vec2 delta) const {
    glm::vec2 offset(0.0f);
    if (movementType == MovementType::Unrestricted) return offset;
    const Run& r = *run_;
    const bool enabled[2] = {horizontal, vertical};
    for (int a = 0; a < 2; ++a) {
        if (!enabled[a]) continue;
        const float min = r.contentBounds.min[a] + delta[a], max = r.contentBounds.max[a] + delta[a];
        const float minOffset = r.view.min[a] - min, maxOffset = r.view.max[a] - max;
        if (minOffset < -0.001f)
            offset[a] = minOffset;
        else if (maxOffset > 0.001f)
            offset[a] = maxOffset;
    }
    return offset;
}

void ScrollRect::SetContentPosition(glm::vec2 position) {
    RectTransform* c = content.get();
    // A switched-off axis keeps its present position, whatever the caller worked out for it.
    if (!horizontal) position.x = c->anchoredPosition.x;
    if (!vertical) position.y = c->anchoredPosition.y;
    if (position == c->anchoredPosition) return;
    c->anchoredPosition = position;
    UpdateBounds();
}

void ScrollRect::OnBeginDrag(const PointerEventData& e) {
    if (!content || !isActiveAndEnabled()) return;
    Run& r = *run_;
    UpdateBounds();
    // Both starting points are kept so that OnDrag works from the whole distance and does not add
    // up steps. After pulling past an edge, the same point of the content comes back under the
    // pointer.
    r.pointerStart = ToContentSpace(e.position);
    r.contentStart = content->anchoredPosition;
    r.dragging = true;
}

void ScrollRect::OnDrag(const PointerEventData& e) {
    Run& r = *run_;
    if (!r.dragging || !content) return;
    UpdateBounds();
    glm::vec2 position = r.contentStart + (ToContentSpace(e.position) - r.pointerStart);
    const glm::vec2 offset = CalculateOffset(position - content->anchoredPosition);
    // This puts the content exactly on the edge; Elastic then gives back a damped part of the
    // pull, which is opposite in sign to offset.
    position += offset;
    if (movementType == MovementType::Elastic)
        for (int a = 0; a < 2; ++a)
            if (offset[a] != 0.0f) position[a] -= RubberDelta(offset[a], r.view.size()[a]);
    SetContentPosition(position);
}

void ScrollRect::OnEndDrag(const PointerEventData&) {
    run_->dragging = false;
}

void ScrollRect::OnDisable() {
    run_->dragging = false;
    run_->velocity = glm::vec2(0.0f);
}

void ScrollRect::LateUpdate() {
    RectTransform* c = content.get();
    if (!c) return;
    // Comes before the measuring, so that sizes changed by the rebuild count in this frame's
    // bounds.
    LayoutRebuilder::Rebuild(c->gameObject());
    UpdateBounds();
    Run& r = *run_;
    const float dt = Time::unscaledDeltaTime;
    const glm::vec2 offset = CalculateOffset(glm::vec2(0.0f));
    if (!r.dragging && dt > 0.0f && (offset != glm::vec2(0.0f) || r.velocity != glm::vec2(0.0f))) {
        glm::vec2 position = c->anchoredPosition;
        for (int a = 0; a < 2; ++a) {
            if (movementType == MovementType::Elastic && offset[a] != 0.0f) {
                float speed = r.velocity[a];
                // The target is the edge itself, the present position plus the correction still
                // needed.
                position[a] = SmoothDamp(position[a], position[a] + offset[a], speed, elasticity, dt);
                // Speeds under one unit per second become zero, so the motion comes to an end and
                // does not creep on.
                if (std::abs(speed) < 1.0f) speed = 0.0f;
                r.velocity[a] = speed;
            } else if (inertia) {
                // The power makes the slowdown independent of frame rate: at 0.135 a speed of 1000
                // falls to about 367 after half a second and 135 after one.
                r.velocity[a] *= std::pow(decelerationRate, dt);
                if (std::abs(r.velocity[a]) < 1.0f) r.velocity[a] = 0.0f;
                position[a] += r.velocity[a] * dt;
            } else {
                r.velocity[a] = 0.0f;
            }
        }
        // Corrects the planned move before it is applied, so a glide stops at the edge within the
        // same frame.
        if (movementType == MovementType::Clamped)
            position += CalculateOffset(position - c->anchoredPosition);
        SetContentPosition(position);
    }
    // Follows the drag's speed smoothly: a 0.016 s frame takes 16% of the difference, and frames
    // of 0.1 s or more take all of it. It needs last frame's prevPosition, so it must stay above
    // the block that overwrites it.
    if (r.dragging && inertia && dt > 0.0f && r.havePrev) {
        const glm::vec2 now = (c->anchoredPosition - r.prevPosition) / dt;
        r.velocity += (now - r.velocity) * std::min(dt * 10.0f, 1.0f);
    }
    if (!r.havePrev || r.view != r.prevView || r.contentBounds != r.prevContent ||
        c->anchoredPosition != r.prevPosition) {
        // The first run only records a starting state. Listeners are called after the new state is
        // stored, so a move made by one of them shows up as a change in the next LateUpdate.
        const bool notify = r.havePrev;
        r.prevView = r.view;
        r.prevContent = r.contentBounds;
        r.prevPosition = c->anchoredPosition;
        r.havePrev = true;
        if (notify) onValueChanged.Invoke(normalizedPosition());
    }
}

glm::vec2 ScrollRect::normalizedPosition() {
    if (!UpdateBounds()) return glm::vec2(0.0f);
    const Run& r = *run_;
    glm::vec2 out(0.0f);
    for (int a = 0; a < 2; ++a) {
        const float hidden = r.contentBounds.size()[a] - r.view.size()[a];
        // With nothing hidden there is no range to divide by, so the answer is one of the two
        // ends.
        if (hidden <= 0.0001f)
            out[a] = r.view.min[a] > r.contentBounds.min[a] + 0.0001f ? 1.0f : 0.0f;
        else
            out[a] = (r.view.min[a] - r.contentBounds.min[a]) / hidden;
    }
    return out;
}

void ScrollRect::SetNormalizedPosition(glm::vec2 value) {
    SetNormalizedAxis(value.x, 0);
    SetNormalizedAxis(value.y, 1);
}

// Solves normalizedPosition for the content's lower edge: with the view at 0..100 and 100 hidden,
// 0.5 wants that edge at -50. The value is not clamped. A real move also stops the glide on this
// axis, which would otherwise carry the content away from the requested place.
void ScrollRect::SetNormalizedAxis(float value, int axis) {
    RectTransform* c = content.get();
    if (!c || !UpdateBounds()) return;
    Run& r = *run_;
    const float hidden = r.contentBounds.size()[axis] - r.view.size()[axis];
    const float wantedMin = r.view.min[axis] - value * hidden;
    const float delta = wantedMin - r.contentBounds.min[axis];
    if (std::abs(delta) > 0.01f) {
        c->anchoredPosition[axis] += delta;
        r.velocity[axis] = 0.0f;
        UpdateBounds();
    }
}

}  // namespace engine
