#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
}

namespace Korvane::Dashvale {

// A loading placeholder that goes away once the picture it waits for has arrived.
class AutoDisableMe : public engine::Component {
  public:
    AutoDisableMe() = default;
    AutoDisableMe(const AutoDisableMe&) = default;

    engine::Ref<engine::Image> imageCheck;

    void FixedUpdate() override;
};

}  // namespace Korvane::Dashvale
