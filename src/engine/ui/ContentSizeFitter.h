#pragma once
#include "engine/core/Component.h"

namespace engine {

// Sizes its own rectangle to its content (its layout group or label) on the chosen axes, e.g.
// a scroll view's content growing with its list.
class ContentSizeFitter final : public Component {
  public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void Fit(int axis);
};

}  // namespace engine
