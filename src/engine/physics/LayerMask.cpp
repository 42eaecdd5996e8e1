/*
 * Looks layers up in a fixed table and folds the numbers found into a bit mask.
 */
#include "engine/physics/LayerMask.h"

#include <array>
#include <string>

#include "engine/core/Log.h"

namespace engine {
namespace {

// The position in the table is the layer number, so reordering names renumbers layers.
constexpr std::array<std::string_view, 5> kNames = {"Default", "QRX-Hero", "QRX-Terrain", "QRX-Barrier",
                                                    "QRX-Night"};

}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
    // The match is exact, including case.
    for (size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == name) return static_cast<int>(i);
    return -1;
}

std::string_view LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= static_cast<int>(kNames.size())) return {};
    return kNames[static_cast<size_t>(layer)];
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    unsigned mask = 0;
    for (std::string_view name : names) {
        int layer = NameToLayer(name);
        if (layer < 0) {
            Log::Error("LayerMask::GetMask: no layer named '" + std::string(name) + "'");
            continue;
        }
        // "Default" and "QRX-Terrain" are layers 0 and 2, giving 1 | 4 = 5.
        mask |= 1u << layer;
    }
    return static_cast<int>(mask);
}

}  // namespace engine
