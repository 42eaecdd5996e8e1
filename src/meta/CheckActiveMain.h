#pragma once
#include "engine/core/Component.h"

namespace Korvane::Dashvale {

// On the main game view: the track segment pool is drawn only while the view is shown, so it
// is not drawn behind the full-screen pages.
class CheckActiveMain : public engine::Component {
  public:
    CheckActiveMain() = default;
    CheckActiveMain(const CheckActiveMain&) = default;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Korvane::Dashvale
