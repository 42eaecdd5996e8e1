#include "content/track/LayoutKind.h"

#include <array>

namespace Korvane::Dashvale {
namespace {

// A train is 4 wide and 6.5 high: a normal jump cannot reach its roof, a ramp leads onto it.
// Barriers fill their lane up to the next lane's edge (lanes are 5 apart) but leave room for
// the hero between two neighbouring lanes' trains.
constexpr std::array<LayoutKindInfo, kLayoutKindCount> kKinds{{
    {"trainStanding", LaneRule::one, 0.0f, 6.5f, 2.0f, true, true, std::nullopt},
    {"trainMoving", LaneRule::one, 0.0f, 6.5f, 2.0f, true, true, std::nullopt},
    {"lowBarrier", LaneRule::span, 0.6f, 1.5f, 2.2f, true, false, std::nullopt},
    {"highBarrier", LaneRule::span, 0.6f, 2.2f, 2.2f, true, false, std::nullopt},
    {"ramp", LaneRule::one, 0.0f, 6.5f, 2.0f, true, true, std::nullopt},
    {"sideWall", LaneRule::side, 0.0f, 4.0f, 0.25f, true, false, std::nullopt},
    {"tunnel", LaneRule::allLanes, 0.0f, 11.0f, 7.5f, true, true, std::nullopt},
    {"sceneGate", LaneRule::allLanes, 1.0f, 12.0f, 7.5f, false, false, TypeItems::nextGate},
    {"bonusEntry", LaneRule::one, 1.0f, 0.0f, 1.0f, false, false, TypeItems::roadBonus},
    {"trampoline", LaneRule::one, 2.0f, 0.0f, 1.5f, false, false, TypeItems::trampoline},
    {"pickup", LaneRule::one, 1.0f, 0.0f, 0.5f, false, false, std::nullopt},
    {"collapsingRoad", LaneRule::span, 0.0f, 0.0f, 2.5f, false, false, std::nullopt},
}};

}  // namespace

const LayoutKindInfo& InfoOf(LayoutKind kind) {
    return kKinds[static_cast<size_t>(kind)];
}

std::optional<LayoutKind> LayoutKindFromName(std::string_view name) {
    for (size_t i = 0; i < kKinds.size(); ++i)
        if (kKinds[i].name == name) return static_cast<LayoutKind>(i);
    return std::nullopt;
}

}  // namespace Korvane::Dashvale
