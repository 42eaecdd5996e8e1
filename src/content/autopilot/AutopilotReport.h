#pragma once
#include <array>

#include "game/TypeItems.h"
#include "net/JsonValue.h"

namespace Korvane::Dashvale {

// What the autopilot's driving came to, for dumps and the benchmark.
struct AutopilotReport {
    // The power-ups as the run's flags show them starting, in this order.
    static constexpr int kPowerUpCount = 9;
    static constexpr std::array<const char*, kPowerUpCount> kPowerUpNames = {
        "sneaker",   "magnet",     "jetpack",   "trampoline", "xpoint",
        "hoverbike", "hoverboard", "bonusRoad", "balloon"};

    double seconds = 0.0;  // game time driven while a run was on
    int swipes = 0;
    int boards = 0;  // double taps for a hoverboard when no route was left
    int coins = 0;   // counted as the run's coin counter rises
    std::array<int, kTypeItemsCount> pickups{};
    std::array<int, kPowerUpCount> powerUps{};
    int plans = 0;
    int plansShort = 0;    // plans with no route to the end of what was read
    bool crashed = false;  // the run ended while the autopilot steered to avoid that
    bool crashedOnPurpose = false;

    int PowerUpsStarted() const;
    NetWork::JsonValue ToJson() const;
};

}  // namespace Korvane::Dashvale
