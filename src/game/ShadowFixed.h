#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/RaycastHit.h"

namespace engine {
class GameObject;
}

namespace Korvane::Dashvale {

// A character's blob shadow: a flat shape laid on whatever ground is below the character, so
// the player can read a jump's height and landing spot. Made from the template the first time
// there is ground below, and moved from then on.
class ShadowFixed : public engine::Component {
  public:
    ShadowFixed() = default;
    ShadowFixed(const ShadowFixed&) = default;

    static constexpr float kProbeDistance = 50.0f;

    engine::Ref<engine::GameObject> fakeShadow;
    engine::Ref<engine::GameObject> pointRaycast;
    int colliderAllow = ~0;
    engine::Ref<engine::GameObject> shadowShow;
    engine::RaycastHit hit;

    void Update() override;
    void RemoveShadow();
    void SetActiveShadow(bool value);

  private:
    void Place();
    void Hide();
};

}  // namespace Korvane::Dashvale
