/*
 * Copies the bend values into the shared render settings when enabled and switches the bend off
 * when disabled.
 */
#include "game/CurvedController.h"

#include "engine/core/GameObject.h"
#include "engine/render/RenderSettings.h"
#include "meta/Modules.h"

namespace Korvane::Dashvale {

void CurvedController::Awake() {
    if (Modules::curvedWorld == 0) {
        engine::RenderSettings::curvedWorld = false;
        gameObject()->SetActive(false);
    }
}

void CurvedController::OnEnable() {
    // Covers an OnEnable that still arrives after Awake has hidden the object, which would
    // otherwise turn the bend back on.
    if (Modules::curvedWorld == 0 && !gameObject()->activeSelf()) return;
    engine::RenderSettings::curvedWorld = true;
    engine::RenderSettings::curveDown = bendDown;
    engine::RenderSettings::curveSideways = bendSideways;
    engine::RenderSettings::curveStartDistance = biasDistance;
}

void CurvedController::OnDisable() {
    engine::RenderSettings::curvedWorld = false;
}

}  // namespace Korvane::Dashvale
