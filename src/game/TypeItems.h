#pragma once
#include <optional>
#include <string_view>

namespace Korvane::Dashvale {

// Pick-up kinds, with the values the pick-up code and the saved data use.
// The layout files name them by these names ("magnet", "startTunner", ...).
enum class TypeItems : int {
    coin = 0,
    key = 1,
    sneaker = 2,
    magnet = 3,
    jetpack = 4,
    trampoline = 5,
    xpoint = 6,
    hoverboard = 7,
    scoreBooster = 8,
    headStart = 9,
    mysteryBox = 10,
    hoverbike = 11,
    balloon = 12,
    missions = 13,
    challenge = 14,
    nextGate = 15,
    roadBonus = 16,
    boxBonus = 17,
    startTunner = 18,
    endTunner = 19,
};

inline constexpr int kTypeItemsCount = 20;

std::string_view TypeItemsName(TypeItems item);
std::optional<TypeItems> TypeItemsFromName(std::string_view name);

// Timed or flying power-ups met on the track (not the inventory items).
bool IsPowerUp(TypeItems item);

}  // namespace Korvane::Dashvale
