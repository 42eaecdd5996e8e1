/*
 * Cycles a lamp's material from red to green to yellow and back to red. Each change schedules the
 * next, so the one call in Awake keeps the chain going.
 */
#include "game/ChangeLightFence.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/render/MeshRenderer.h"

namespace Korvane::Dashvale {

ChangeLightFence::ChangeLightFence() {
    RegisterMethod("UpdateNewLight", &ChangeLightFence::UpdateNewLight);
}

void ChangeLightFence::Awake() {
    myMesh = GetComponent<engine::MeshRenderer>();
    ScheduleNext();
}

void ChangeLightFence::UpdateNewLight() {
    std::shared_ptr<engine::Material> next;
    if (lightRedNow) {
        next = lightGreen;
        // lightYellowNow stays set through red and is cleared only here, which lets yellow follow
        // the next green. Without a yellow material, green goes straight to red.
        lightRedNow = lightYellowNow = false;
    } else if (lightYellow && !lightYellowNow) {
        next = lightYellow;
        lightYellowNow = true;
    } else {
        next = lightRed;
        lightRedNow = true;
    }
    if (engine::MeshRenderer* mesh = myMesh.get(); mesh && next) mesh->material = next;
    ScheduleNext();
}

void ChangeLightFence::ScheduleNext() {
    Invoke("UpdateNewLight", engine::Random::Range(timeChange.x, timeChange.y));
}

}  // namespace Korvane::Dashvale
