#pragma once
#include "engine/core/Component.h"

namespace Korvane::Dashvale {

// Lets an animation hide its own object from an end event.
class DisableMe : public engine::Component {
  public:
    DisableMe();
    DisableMe(const DisableMe&) = default;

    void DisableObjects();
};

}  // namespace Korvane::Dashvale
