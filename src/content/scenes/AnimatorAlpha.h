#pragma once
#include "engine/core/Component.h"

namespace Korvane::Dashvale {

// Applies the animator's "alpha" curve to the canvas group of its object, after the animator
// has moved (so the first frame of an opening dialog is already faded).
class AnimatorAlpha : public engine::Component {
  public:
    AnimatorAlpha() = default;
    AnimatorAlpha(const AnimatorAlpha&) = default;
    void LateUpdate() override;
};

}  // namespace Korvane::Dashvale
