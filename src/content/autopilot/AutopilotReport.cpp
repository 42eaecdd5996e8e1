/*
 * Turns the autopilot's tallies into one JSON object. Single counters are copied as they stand,
 * while pick-ups and power-ups become nested objects keyed by name.
 */
#include "content/autopilot/AutopilotReport.h"

#include <numeric>

namespace Korvane::Dashvale {

int AutopilotReport::PowerUpsStarted() const {
    return std::accumulate(powerUps.begin(), powerUps.end(), 0);
}

NetWork::JsonValue AutopilotReport::ToJson() const {
    NetWork::JsonValue taken = NetWork::JsonValue::MakeObject();
    // Kinds with a count of 0 are left out, so a reader must take a missing key as 0. The nested
    // object itself is written even when it stays empty.
    for (int i = 0; i < kTypeItemsCount; ++i)
        if (pickups[static_cast<size_t>(i)] > 0)
            taken.Set(TypeItemsName(static_cast<TypeItems>(i)), pickups[static_cast<size_t>(i)]);
    NetWork::JsonValue started = NetWork::JsonValue::MakeObject();
    for (int i = 0; i < kPowerUpCount; ++i)
        if (powerUps[static_cast<size_t>(i)] > 0)
            started.Set(kPowerUpNames[static_cast<size_t>(i)], powerUps[static_cast<size_t>(i)]);
    NetWork::JsonValue out = NetWork::JsonValue::MakeObject();
    out.Set("seconds", seconds);
    out.Set("swipes", swipes);
    out.Set("boards", boards);
    out.Set("coins", coins);
    out.Set("pickups", std::move(taken));
    out.Set("powerUps", std::move(started));
    // Summed from the array at each call, so the total cannot drift from the entries.
    out.Set("powerUpsStarted", PowerUpsStarted());
    out.Set("plans", plans);
    out.Set("plansShort", plansShort);
    out.Set("crashed", crashed);
    out.Set("crashedOnPurpose", crashedOnPurpose);
    return out;
}

}  // namespace Korvane::Dashvale
