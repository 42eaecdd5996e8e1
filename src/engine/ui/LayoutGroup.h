#pragma once
#include "engine/core/Component.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

class RectTransform;

// Places the active children of its object in a row or a column: padding inside the edges,
// spacing between children, childAlignment for the space left over. With childControl* the
// group also sizes the children (from their min/preferred/flexible sizes); childForceExpand*
// hands out the spare space. Children are anchored to the group's top-left corner.
class LayoutGroup : public Component {
  public:
    struct Padding {
        float left = 0.0f, right = 0.0f, top = 0.0f, bottom = 0.0f;
    };
    Padding padding;
    float spacing = 0.0f;
    TextAnchor childAlignment = TextAnchor::UpperLeft;
    bool childControlWidth = false;
    bool childControlHeight = false;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;

    bool vertical() const { return vertical_; }
    // Arranges the children along one axis (0 horizontal first, then 1).
    void Arrange(int axis);
    // The group's own sizes along an axis, from its children.
    LayoutUtility::Sizes Calculate(int axis);

  protected:
    explicit LayoutGroup(bool vertical) : vertical_(vertical) {}

  private:
    LayoutUtility::Sizes ChildSizes(GameObject* child, int axis) const;
    float StartOffset(int axis, float requiredWithoutPadding) const;
    static void Place(RectTransform* child, int axis, float position, float size);
    bool vertical_;
};

}  // namespace engine
