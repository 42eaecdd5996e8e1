/*
 * Gathers the objects of one reusable track segment and returns them to their starting state
 * whenever the segment is used again. GetStart has to run before the first Restart, because it
 * fills the two object lists and the local positions to go back to. Restart then resets both lists
 * in one go, or only raises startReset and leaves the work to Update, which keeps its place in
 * runReset and typeReset from frame to frame.
 */
#include "game/TerrainInformation.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "meta/Modules.h"

namespace Korvane::Dashvale {
namespace {

void AddChildren(const engine::GameObject* parent, std::vector<engine::Ref<engine::GameObject>>& out) {
    if (!parent) return;
    for (const auto& child : parent->children()) out.emplace_back(child.get());
}

void AddGrandchildren(const engine::GameObject* parent, std::vector<engine::Ref<engine::GameObject>>& out) {
    if (!parent) return;
    for (const auto& group : parent->children()) AddChildren(group.get(), out);
}

// Obstacles and items are started through their "CallStart"; until their classes exist, that
// method is what marks an object as one of them rather than as a parent of several.
bool IsResettable(const engine::GameObject& object) {
    for (const auto& component : object.components())
        if (component->HasMethod("CallStart")) return true;
    return false;
}

// An obstacle or item starts its own appearance draw; the first component offering it does.
void StartObject(engine::GameObject& object) {
    for (const auto& component : object.components())
        if (component->CallMethod("CallStart")) return;
}

// A null object still gets a zero position, so both lists keep the same length and order.
void StorePositions(const std::vector<engine::Ref<engine::GameObject>>& objects,
                    std::vector<glm::vec3>& out) {
    out.clear();
    out.reserve(objects.size());
    for (const auto& object : objects)
        out.push_back(object ? object->transform()->localPosition() : glm::vec3(0.0f));
}

}  // namespace

float TerrainInformation::PercentRanAt(float speedGame, float start, float top) const {
    // With top at or below start the division below would be by zero or a negative span, so the
    // flat chance is used.
    if (percentRanTop < 0 || top <= start) return static_cast<float>(percentRan);
    // With percentRan 20, percentRanTop 60, start 1 and top 2, a speed of 1.5 lies 0.5 along the
    // span and gives 40.
    const float along = std::clamp((speedGame - start) / (top - start), 0.0f, 1.0f);
    return static_cast<float>(percentRan) + along * static_cast<float>(percentRanTop - percentRan);
}

void TerrainInformation::GetStart() {
    if (collected_) return;
    collected_ = true;
    AddChildren(containDisplays.get(), listDisplays);
    AddChildren(containInsteads.get(), listInsteads);
    AddGrandchildren(coinDisplays.get(), listDisplays);
    AddGrandchildren(coinInsteads.get(), listInsteads);
    for (const ObjectRef& object : listObjectChilds) {
        if (!object) continue;
        if (IsResettable(*object))
            listDisplays.push_back(object);
        else
            AddChildren(object.get(), listDisplays);
    }
    // Taken only once both lists are complete, since the resets use one index for an object and
    // its position.
    StorePositions(listDisplays, listOriginPointDisplays);
    StorePositions(listInsteads, listOriginPointInsteads);
}

void TerrainInformation::ResetInstead(size_t index) {
    engine::GameObject* object = listInsteads[index].get();
    if (!object) return;
    object->transform()->SetLocalPosition(listOriginPointInsteads[index]);
    object->SetActive(false);
}

void TerrainInformation::ResetDisplay(size_t index) {
    engine::GameObject* object = listDisplays[index].get();
    if (!object) return;
    object->transform()->SetLocalPosition(listOriginPointDisplays[index]);
    object->SetActive(true);
    // Started last, so that the reset does not overwrite what the start does to position or
    // visibility.
    StartObject(*object);
}

void TerrainInformation::Restart(bool handleSafe) {
    if (engine::GameObject* twoSide = objectTwoSide.get()) twoSide->SetActive(Modules::reducedEffect != 2);
    if (handleSafe) {
        runReset = 0;
        typeReset = 0;
        startReset = true;
        return;
    }
    // Cancels a spread reset still under way; otherwise Update would go on and start the displays
    // again.
    startReset = false;
    for (size_t i = 0; i < listInsteads.size(); ++i) ResetInstead(i);
    for (size_t i = 0; i < listDisplays.size(); ++i) ResetDisplay(i);
}

void TerrainInformation::Update() {
    if (!startReset) return;
    // A handelPerTime below 1 would never finish; one object a frame is the slowest reset.
    const int budget = handelPerTime > 0 ? handelPerTime : 1;
    for (int done = 0; done < budget && startReset; ++done) {
        // With 3 insteads, 12 displays and a budget of 10, the first frame resets 3 and 7, the
        // second the other 5 and then clears startReset.
        if (typeReset == 0) {
            if (static_cast<size_t>(runReset) < listInsteads.size()) {
                ResetInstead(static_cast<size_t>(runReset++));
                continue;
            }
            typeReset = 1;
            runReset = 0;
        }
        if (static_cast<size_t>(runReset) < listDisplays.size()) {
            ResetDisplay(static_cast<size_t>(runReset++));
            continue;
        }
        startReset = false;
        runReset = 0;
        typeReset = 0;
    }
}

}  // namespace Korvane::Dashvale
