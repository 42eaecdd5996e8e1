/*
 * Builds the segment pools theme by theme. CallStart counts the segments and resets the progress,
 * then each FixedUpdate builds one until runTime reaches totalObject. indexI and indexJ point at
 * the next code to build, and listTerrainNow collects the current theme until CloseFinishedThemes
 * moves it into listUseTerrain.
 */
#include "game/CreatePoolTerrains.h"

#include "engine/core/Assert.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/HighItemsController.h"
#include "game/TerrainInformation.h"

namespace Korvane::Dashvale {

CreatePoolTerrains::CreatePoolTerrains() {
    RegisterMethod("CallStart", &CreatePoolTerrains::CallStart);
}

void CreatePoolTerrains::CallStart() {
    indexI = indexJ = 0;
    runTime = 0;
    totalObject = 0;
    for (const ListCodeTerrain& theme : listSceneTerrain)
        totalObject += static_cast<int>(theme.listTerrain.size());
    listTerrainNow.clear();
    listUseTerrain.clear();
    listUseTerrain.reserve(listSceneTerrain.size());
    mesStart = true;
    // Passes over empty themes at the front, so that BuildOne's first lookup finds a code.
    CloseFinishedThemes();
}

float CreatePoolTerrains::GetPercent() const {
    if (totalObject <= 0) return 1.0f;
    return static_cast<float>(runTime) / static_cast<float>(totalObject);
}

void CreatePoolTerrains::FixedUpdate() {
    if (!mesStart) return;
    if (runTime < totalObject) BuildOne();
    if (runTime >= totalObject) mesStart = false;
}

void CreatePoolTerrains::BuildOne() {
    // totalObject counts the themes' segments, so the indices stay inside the lists while it builds.
    DV_ASSERT(static_cast<size_t>(indexI) < listSceneTerrain.size() &&
              static_cast<size_t>(indexJ) < listSceneTerrain[static_cast<size_t>(indexI)].listTerrain.size());
    const std::string& code =
        listSceneTerrain[static_cast<size_t>(indexI)].listTerrain[static_cast<size_t>(indexJ)];
    ObjectRef built;
    if (engine::GameObject* original = FindTemplate(code)) {
        engine::GameObject* segment = engine::GameObject::Instantiate(*original, gameObject());
        segment->transform()->SetLocalPosition(glm::vec3(0.0f));
        if (auto* info = segment->GetComponent<TerrainInformation>()) info->GetStart();
        if (const HighItemsController* sky = HighItemsController::Instance()) sky->PrepareSegment(*segment);
        segment->SetActive(false);
        built = segment;
    } else {
        // The theme keeps its length, so the track's indices into the pool stay right.
        engine::Log::Error("CreatePoolTerrains: no segment template has the code \"" + code +
                           "\"; its place in theme " + std::to_string(indexI) + " stays empty");
    }
    // A missing template adds an empty reference and still counts in runTime, so GetPercent
    // reaches 1 all the same. Readers of the pool must expect empty entries.
    listTerrainNow.push_back(built);
    ++runTime;
    ++indexJ;
    CloseFinishedThemes();
}

void CreatePoolTerrains::CloseFinishedThemes() {
    // A loop, because empty themes may follow a finished one. With theme sizes 2, 0 and 1, the
    // second segment closes theme 0, then theme 1 with an empty pool, and stops at theme 2.
    while (indexI < static_cast<int>(listSceneTerrain.size()) &&
           indexJ >= static_cast<int>(listSceneTerrain[static_cast<size_t>(indexI)].listTerrain.size())) {
        listUseTerrain.emplace_back(std::move(listTerrainNow));
        // A moved-from vector has no guaranteed contents, so the next theme gets a fresh one.
        listTerrainNow = {};
        ++indexI;
        indexJ = 0;
    }
}

// Empty references and templates without a TerrainInformation are skipped; the first template with
// the code wins.
engine::GameObject* CreatePoolTerrains::FindTemplate(const std::string& code) const {
    for (const ObjectRef& candidate : listTypeTerrain) {
        engine::GameObject* original = candidate.get();
        if (!original) continue;
        const auto* info = original->GetComponent<TerrainInformation>();
        if (info && info->codeTerrain == code) return original;
    }
    return nullptr;
}

}  // namespace Korvane::Dashvale
