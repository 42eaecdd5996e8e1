/*
 * Measures and positions the children of one layout group, one axis at a time. Calculate folds the
 * children's sizes into the group's own; along the flow, Arrange compares that total with the
 * group's actual size to decide what each child gets, then Place writes it into the child's
 * anchors, size and position. Both walk the children through ForEachChild and ChildSizes, so the
 * children that are summed are the ones that are placed.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

template <class F>
void ForEachChild(GameObject* parent, F f) {
    for (const auto& c : parent->children()) {
        if (!c->activeInHierarchy() || LayoutUtility::Ignored(c.get())) continue;
        if (auto* rt = c->GetComponent<RectTransform>()) f(c.get(), rt);
    }
}

}  // namespace

LayoutUtility::Sizes LayoutGroup::ChildSizes(GameObject* child, int axis) const {
    const bool control = axis == 0 ? childControlWidth : childControlHeight;
    const bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    LayoutUtility::Sizes s;
    if (control) {
        s = LayoutUtility::Get(child, axis);
    } else {
        // A child the group doesn't size can't shrink or grow, so its current size serves as both
        // minimum and preferred. Force-expand below still gives it a wider slot, in which Arrange
        // aligns it.
        s.min = s.preferred = child->GetComponent<RectTransform>()->placement().size[axis];
    }
    if (expand) s.flexible = std::max(s.flexible, 1.0f);
    return s;
}

LayoutUtility::Sizes LayoutGroup::Calculate(int axis) {
    const float pad = axis == 0 ? padding.left + padding.right : padding.top + padding.bottom;
    const bool main = vertical_ == (axis == 1);
    LayoutUtility::Sizes total;
    int count = 0;
    ForEachChild(gameObject(), [&](GameObject* child, RectTransform*) {
        LayoutUtility::Sizes s = ChildSizes(child, axis);
        if (main) {
            total.min += s.min;
            total.preferred += s.preferred;
            total.flexible += s.flexible;
        } else {
            total.min = std::max(total.min, s.min);
            total.preferred = std::max(total.preferred, s.preferred);
            total.flexible = std::max(total.flexible, s.flexible);
        }
        ++count;
    });
    // Gaps lie only between children: three children with spacing 10 add 20. An empty group comes
    // out as its padding alone.
    if (main && count > 1) {
        total.min += spacing * static_cast<float>(count - 1);
        total.preferred += spacing * static_cast<float>(count - 1);
    }
    total.min += pad;
    total.preferred += pad;
    return total;
}

float LayoutGroup::StartOffset(int axis, float requiredWithoutPadding) const {
    const float pad = axis == 0 ? padding.left + padding.right : padding.top + padding.bottom;
    const float available = GetComponent<RectTransform>()->placement().size[axis];
    // A negative surplus is kept, so oversized content overhangs according to the alignment. With
    // size 200, padding 10 + 10, required 100 and align 0.5, the surplus is 80 and the start is 10
    // + 40 = 50.
    const float surplus = available - (requiredWithoutPadding + pad);
    const float align = axis == 0 ? AnchorX(childAlignment) : AnchorYFromTop(childAlignment);
    return (axis == 0 ? padding.left : padding.top) + surplus * align;
}

// Positions are measured from the group's top-left corner, rightwards and downwards.
void LayoutGroup::Place(RectTransform* child, int axis, float position, float size) {
    // Both anchors meet in one point, so sizeDelta is the size itself and a stretched child stops
    // following its parent on this axis. The vertical position is negated because y points up:
    // position 10, size 40 and pivot 0.5 give y = -30, which puts the top edge 10 below the
    // group's.
    child->anchorMin[axis] = axis == 0 ? 0.0f : 1.0f;
    child->anchorMax[axis] = axis == 0 ? 0.0f : 1.0f;
    child->sizeDelta[axis] = size;
    if (axis == 0)
        child->anchoredPosition.x = position + size * child->pivot.x;
    else
        child->anchoredPosition.y = -position - size * (1.0f - child->pivot.y);
}

void LayoutGroup::Arrange(int axis) {
    RectTransform* self = GetComponent<RectTransform>();
    if (!self) return;
    const float size = self->placement().size[axis];
    const float pad = axis == 0 ? padding.left + padding.right : padding.top + padding.bottom;
    const bool control = axis == 0 ? childControlWidth : childControlHeight;
    const float align = axis == 0 ? AnchorX(childAlignment) : AnchorYFromTop(childAlignment);
    if (vertical_ != (axis == 1)) {  // across the flow: each child on its own
        const float inner = size - pad;
        ForEachChild(gameObject(), [&](GameObject* child, RectTransform* rt) {
            LayoutUtility::Sizes s = ChildSizes(child, axis);
            // A flexible child fills the space inside the padding; any other stops at its
            // preferred size. Neither goes below its minimum, and the inner max keeps the upper
            // bound of the clamp from falling under the lower one.
            const float required =
                std::clamp(inner, s.min, s.flexible > 0.0f ? std::max(size, s.min) : s.preferred);
            const float start = StartOffset(axis, required);
            if (control) {
                Place(rt, axis, start, required);
            } else {
                const float own = rt->placement().size[axis];
                Place(rt, axis, start + (required - own) * align, own);
            }
        });
        return;
    }
    const LayoutUtility::Sizes total = Calculate(axis);
    float position = axis == 0 ? padding.left : padding.top;
    float flexibleShare = 0.0f;
    const float surplus = size - total.preferred;
    if (surplus > 0.0f) {
        // Spare space either moves the whole row by the alignment or, if any child is flexible, is
        // shared by weight: a surplus of 80 over weights 1 and 3 gives 20 and 60. StartOffset adds
        // the padding itself, so it is taken off here.
        if (total.flexible <= 0.0f)
            position = StartOffset(axis, total.preferred - pad);
        else
            flexibleShare = surplus / total.flexible;
    }
    // Below the preferred total, every child sits at the same fraction between its minimum and
    // preferred size: totals 100 and 200 in a group of 150 give 0.5. Equal totals would divide by
    // zero, and the fraction has no effect then.
    const float lerp = total.min != total.preferred
                           ? std::clamp((size - total.min) / (total.preferred - total.min), 0.0f, 1.0f)
                           : 0.0f;
    ForEachChild(gameObject(), [&](GameObject* child, RectTransform* rt) {
        LayoutUtility::Sizes s = ChildSizes(child, axis);
        const float childSize = s.min + (s.preferred - s.min) * lerp + s.flexible * flexibleShare;
        if (control) {
            Place(rt, axis, position, childSize);
        } else {
            const float own = rt->placement().size[axis];
            Place(rt, axis, position + (childSize - own) * align, own);
        }
        position += childSize + spacing;
    });
}

}  // namespace engine
