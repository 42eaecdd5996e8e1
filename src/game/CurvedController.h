#pragma once
#include "engine/core/Component.h"

namespace Korvane::Dashvale {

// The curved-world look: while its object is shown the renderer bends the world over a horizon
// ahead of the camera. Its object is hidden when the player switched the setting off, so the
// world stays straight; the setting is read when the object is created (a change takes effect
// with the next main scene).
class CurvedController : public engine::Component {
  public:
    CurvedController() = default;
    CurvedController(const CurvedController&) = default;

    // Units of drop per unit² of distance ahead; units of sideways drift per unit².
    float bendDown = 0.0022f;
    float bendSideways = 0.0f;
    // Distance ahead of the camera where the bend begins, so the hero's surroundings stay flat.
    float biasDistance = 12.0f;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Korvane::Dashvale
