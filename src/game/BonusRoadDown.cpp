/*
 * Runs a road piece through timed phases after the hero touches it. OnCollisionEnter starts the
 * sag, Update advances one phase at a time and hands over to the next, and the scheduled StartTrap
 * begins the final drop. With the default values the sag and the spring back both cover about 3.2
 * units (16 * 0.2 and 8 * 0.4), so the piece is near its old height while it waits.
 */
#include "game/BonusRoadDown.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collision.h"
#include "engine/physics/LayerMask.h"

namespace Korvane::Dashvale {

BonusRoadDown::BonusRoadDown() {
    RegisterMethod("StartTrap", &BonusRoadDown::StartTrap);
}

void BonusRoadDown::OnEnable() {
    statusRun = false;
    // A drop still scheduled from earlier use would otherwise strike the newly enabled piece.
    CancelInvoke("StartTrap");
    runStart = runEnd = runTrap = 0.0f;
    startRunStart = startRunEnd = startRunTrap = false;
}

void BonusRoadDown::OnCollisionEnter(const engine::Collision& collision) {
    static const int heroLayer = engine::LayerMask::NameToLayer("QRX-Hero");
    if (statusRun || !collision.gameObject || collision.gameObject->layer != heroLayer) return;
    // A lost roll leaves statusRun false, so the next contact draws again.
    if (engine::Random::Range(0, 100) >= percentPlay) return;
    runStart = 0.0f;
    statusRun = true;
    startRunStart = true;
}

void BonusRoadDown::StartTrap() {
    runTrap = 0.0f;
    startRunTrap = true;
}

void BonusRoadDown::Lower(float distance) {
    engine::GameObject* piece = parentTran ? parentTran.get() : gameObject();
    piece->transform()->Translate(glm::vec3(0.0f, -distance, 0.0f));
}

bool BonusRoadDown::RunPhase(float& elapsed, float length, float speed) {
    const float dt = engine::Time::deltaTime;
    Lower(speed * dt);
    elapsed += dt;
    return elapsed >= length;
}

void BonusRoadDown::Update() {
    if (startRunStart && RunPhase(runStart, timeDownStart, speedDownStart)) {
        startRunStart = false;
        runEnd = 0.0f;
        startRunEnd = true;
    } else if (startRunEnd && RunPhase(runEnd, timeDownEnd, -speedDownEnd)) {
        startRunEnd = false;
        Invoke("StartTrap", engine::Random::Range(timeFall.x, timeFall.y));
    } else if (startRunTrap && runTrap < timeDownTrap) {
        // The flag stays set after the drop: the piece is gone, not ground again.
        RunPhase(runTrap, timeDownTrap, speedDownTrap);
    }
}

}  // namespace Korvane::Dashvale
