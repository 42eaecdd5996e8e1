#pragma once
#include <glm/glm.hpp>

namespace Korvane::Dashvale {

// The continue after a crash and the one-time bonus of the first run ended through the offer.
// They need the hero and the chaser, which the shared game state (a meta-game class) cannot
// see, so they live here beside the run.
class RebornFlow {
  public:
    RebornFlow() = delete;

    // A continue paid with keys: 2^timeSaveMe keys, at most two per offer life.
    static bool HandleReborn();
    // A continue paid by a watched video: at most four per offer life.
    static bool RewardReborn();
    // 5000 coins and the reward board, then the bonus box (whose close ends the run).
    static void ShowBonusFirst();

  private:
    static void Continue();
    // Clears the obstacles and pick-ups within reach, so the hero does not restart into one.
    static void ClearAround(const glm::vec3& centre);
};

}  // namespace Korvane::Dashvale
