#include "game/TerrainInformation.h"

#include "engine/core/Transform.h"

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

void StorePositions(const std::vector<engine::Ref<engine::GameObject>>& objects,
                    std::vector<glm::vec3>& out) {
    out.clear();
    out.reserve(objects.size());
    for (const auto& object : objects)
        out.push_back(object ? object->transform()->localPosition() : glm::vec3(0.0f));
}

}  // namespace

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
    StorePositions(listDisplays, listOriginPointDisplays);
    StorePositions(listInsteads, listOriginPointInsteads);
}

}  // namespace Korvane::Dashvale
