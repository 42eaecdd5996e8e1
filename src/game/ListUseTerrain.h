#pragma once
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Korvane::Dashvale {

// The built pool of one theme: one segment instance per code of the matching ListCodeTerrain,
// in the same order. An entry reads as missing where no template had the code.
struct ListUseTerrain {
    ListUseTerrain() = default;
    explicit ListUseTerrain(std::vector<engine::Ref<engine::GameObject>> segments)
        : listTerrain(std::move(segments)) {}

    std::vector<engine::Ref<engine::GameObject>> listTerrain;
};

}  // namespace Korvane::Dashvale
