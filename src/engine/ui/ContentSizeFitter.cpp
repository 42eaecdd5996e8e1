/*
 * Sets the rectangle's size on one axis, 0 being horizontal, to the minimum or preferred size
 * reported by LayoutUtility; an Unconstrained axis is left as it is.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void ContentSizeFitter::Fit(int axis) {
    const FitMode mode = axis == 0 ? horizontalFit : verticalFit;
    if (mode == FitMode::Unconstrained) return;
    RectTransform* rt = RectTransform::Ensure(gameObject());
    const LayoutUtility::Sizes s = LayoutUtility::Get(gameObject(), axis);
    rt->SetSizeWithCurrentAnchors(axis, mode == FitMode::MinSize ? s.min : s.preferred);
}

}  // namespace engine
