/*
 * Translates pick-up kinds to and from their layout names through one table, and tells which kinds
 * count as power-ups.
 */
#include "game/TypeItems.h"

#include <array>

namespace Korvane::Dashvale {
namespace {

// The position is the enum value: "magnet" stands at index 3 because TypeItems::magnet is 3. A new
// kind needs its name at the matching place.
constexpr std::array<std::string_view, kTypeItemsCount> kNames{
    "coin",       "key",          "sneaker",   "magnet",     "jetpack",     "trampoline", "xpoint",
    "hoverboard", "scoreBooster", "headStart", "mysteryBox", "hoverbike",   "balloon",    "missions",
    "challenge",  "nextGate",     "roadBonus", "boxBonus",   "startTunner", "endTunner"};

}  // namespace

std::string_view TypeItemsName(TypeItems item) {
    // A negative value turns into a huge unsigned index, so the one comparison below rejects both
    // ends of the range.
    const auto index = static_cast<size_t>(item);
    return index < kNames.size() ? kNames[index] : std::string_view("?");
}

std::optional<TypeItems> TypeItemsFromName(std::string_view name) {
    for (size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == name) return static_cast<TypeItems>(i);
    return std::nullopt;
}

bool IsPowerUp(TypeItems item) {
    switch (item) {
        case TypeItems::sneaker:
        case TypeItems::magnet:
        case TypeItems::jetpack:
        case TypeItems::trampoline:
        case TypeItems::xpoint:
        case TypeItems::hoverbike:
        case TypeItems::balloon:
            return true;
        default:
            return false;
    }
}

}  // namespace Korvane::Dashvale
