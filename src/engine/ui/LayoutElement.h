#pragma once
#include "engine/core/Component.h"

namespace engine {

// Overrides the sizes a layout group or size fitter reads from an object; a negative value
// leaves that size to the object's label, image or own layout group.
class LayoutElement final : public Component {
  public:
    bool ignoreLayout = false;
    float minWidth = -1.0f, minHeight = -1.0f;
    float preferredWidth = -1.0f, preferredHeight = -1.0f;
    float flexibleWidth = -1.0f, flexibleHeight = -1.0f;
};

}  // namespace engine
