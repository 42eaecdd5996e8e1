/*
 * Runs the loading scene as a chain of delayed calls: CallStart keeps the pools and publishes them
 * in Modules, CallRun starts the segment builder, CheckProgress repeats until the bar is full, and
 * NextScene opens the main scene. Each step schedules the next, so a step that returned without
 * doing so would stop the loading. Missing pools are therefore logged, and the chain goes on.
 */
#include "game/LoadController.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/CreatePoolTerrains.h"
#include "game/MoveToMagnet.h"
#include "game/RunEffectPanel.h"
#include "meta/Modules.h"

namespace Korvane::Dashvale {
namespace {

CreatePoolTerrains* PoolBuilder(const engine::Ref<engine::GameObject>& pool) {
    return pool ? pool->GetComponent<CreatePoolTerrains>() : nullptr;
}

}  // namespace

LoadController::LoadController() {
    RegisterMethod("CallStart", &LoadController::CallStart);
    RegisterMethod("CallRun", &LoadController::CallRun);
    RegisterMethod("CheckProgress", &LoadController::CheckProgress);
    RegisterMethod("NextScene", &LoadController::NextScene);
}

void LoadController::Start() {
    CallStart();
}

void LoadController::CallStart() {
    KeepPool(poolTerrains, "poolTerrains");
    KeepPool(poolOthers, "poolOthers");
    Modules::poolTerrains = poolTerrains;
    Modules::poolOthers = poolOthers;
    Invoke("CallRun", kDelayRun);
}

void LoadController::CallRun() {
    if (CreatePoolTerrains* builder = PoolBuilder(poolTerrains))
        builder->CallStart();
    else
        // Reported, and the bar counts as full: a stuck loading screen would help nobody.
        engine::Log::Error("LoadController: poolTerrains has no CreatePoolTerrains; no segment is built");
    // Scheduled with or without a builder; without one, Progress returns 1 and the first check
    // moves on.
    Invoke("CheckProgress", kDelayCheck);
}

void LoadController::CheckProgress() {
    const float fill = Progress();
    if (engine::Image* bar = imgProgress.get()) {
        bar->fillAmount = fill;
        // The share is clamped because mix would run past colorEnd for values above 1.
        bar->color = glm::mix(colorStart, colorEnd, std::clamp(fill, 0.0f, 1.0f));
    }
    // Asks again after kDelayCheck, so a single check is pending at a time.
    if (fill < 1.0f) {
        Invoke("CheckProgress", kDelayCheck);
        return;
    }
    if (engine::GameObject* panel = effectPanel.get()) {
        panel->SetActive(true);
        if (auto* effect = panel->GetComponent<RunEffectPanel>()) effect->CallClose();
    }
    // The delay leaves time for the panel to cover the screen. The scene changes even when no
    // panel is assigned.
    Invoke("NextScene", kDelayNextScene);
}

void LoadController::NextScene() {
    CancelInvoke();
    // The pools are built: their coins' flights get room before any run.
    for (const engine::Ref<engine::GameObject>* pool : {&poolTerrains, &poolOthers})
        if (engine::GameObject* object = pool->get()) MoveToMagnet::ReserveFlights(*object);
    if (engine::World* world = engine::World::Current()) world->LoadScene(nameSceneLoad);
}

float LoadController::Progress() const {
    const CreatePoolTerrains* builder = PoolBuilder(poolTerrains);
    // No builder or nothing to build counts as finished, which also keeps the division below away
    // from zero.
    if (!builder || builder->totalObject <= 0) return 1.0f;
    // Both counts are cast first, as integer division would give 0 until the end: 30 of 120 gives
    // 0.25.
    return static_cast<float>(builder->runTime) / static_cast<float>(builder->totalObject);
}

// Makes a pool outlive the scene change if it is assigned and has no parent. Otherwise it only
// logs, and the caller publishes the reference all the same.
void LoadController::KeepPool(const engine::Ref<engine::GameObject>& pool, const char* what) {
    engine::GameObject* object = pool.get();
    if (!object) {
        engine::Log::Error(std::string("LoadController: ") + what + " is not assigned");
        return;
    }
    if (object->parent()) {
        // Only whole scene roots survive a scene change.
        engine::Log::Error(std::string("LoadController: ") + what + " '" + object->name +
                           "' is not a scene root and will not outlive the loading scene");
        return;
    }
    object->DontDestroyOnLoad();
}

}  // namespace Korvane::Dashvale
