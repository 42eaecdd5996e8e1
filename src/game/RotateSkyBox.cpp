/*
 * Derives the sky's yaw from real time since startup instead of adding steps, so a paused game
 * does not stop it.
 */
#include "game/RotateSkyBox.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "meta/Modules.h"

namespace Korvane::Dashvale {

void RotateSkyBox::Update() {
    if (Modules::reducedEffect >= 2) return;
    rotation = static_cast<float>(engine::Time::realtimeSinceStartup) * speed;
    transform()->SetLocalEulerAngles({0.0f, rotation, 0.0f});
}

}  // namespace Korvane::Dashvale
