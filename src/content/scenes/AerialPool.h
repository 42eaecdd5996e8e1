#pragma once

namespace engine {
class GameObject;
}

namespace Korvane::Dashvale {

// Fills the pool object that outlives scene changes (Modules::poolOthers): the aerial coins
// and power-ups with their HighItemsController, the three pick-up effect pools with their
// sounds, and the hidden mission and letter models that Modules::listMissions and
// Modules::listChallenge point at (the lists are refilled, so a second build replaces them).
class AerialPool {
  public:
    AerialPool() = delete;

    // Enough coins for the line being laid and the next one.
    static constexpr int kCoins = 40;
    static constexpr int kEachPowerUp = 3;
    static constexpr int kSparkles = 12;
    static constexpr int kCoinEffects = 8;
    static constexpr int kItemEffects = 4;

    static void Build(engine::GameObject& pool);
};

}  // namespace Korvane::Dashvale
