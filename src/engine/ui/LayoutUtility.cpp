/*
 * Answers what size an object asks for, and whether layouts skip it. Get and
 * LayoutGroup::Calculate call each other for nested groups, so a request can descend through
 * several levels.
 */
#include "engine/ui/LayoutUtility.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

bool LayoutUtility::Ignored(const GameObject* object) {
    auto* element = object->GetComponent<LayoutElement>();
    return element && element->enabled() && element->ignoreLayout;
}

LayoutUtility::Sizes LayoutUtility::Get(GameObject* object, int axis) {
    Sizes s;
    // Only the first enabled source counts, so a group with a background image is measured by its
    // children. Labels and images leave the minimum at 0.
    if (auto* group = object->GetComponent<LayoutGroup>(); group && group->enabled()) {
        s = group->Calculate(axis);
    } else if (auto* text = object->GetComponent<Text>(); text && text->enabled()) {
        s.preferred = axis == 0 ? text->preferredWidth() : text->preferredHeight();
    } else if (auto* image = object->GetComponent<Image>(); image && image->enabled() && image->sprite) {
        s.preferred = image->sprite.size()[axis];
    }
    if (auto* e = object->GetComponent<LayoutElement>(); e && e->enabled()) {
        const float min = axis == 0 ? e->minWidth : e->minHeight;
        const float preferred = axis == 0 ? e->preferredWidth : e->preferredHeight;
        const float flexible = axis == 0 ? e->flexibleWidth : e->flexibleHeight;
        if (min >= 0.0f) s.min = min;
        if (preferred >= 0.0f) s.preferred = preferred;
        if (flexible >= 0.0f) s.flexible = flexible;
    }
    // Arrange clamps between these two and needs them in order: a minimum of 50 on a label 30 wide
    // raises preferred to 50.
    s.preferred = std::max(s.preferred, s.min);
    return s;
}

}  // namespace engine
