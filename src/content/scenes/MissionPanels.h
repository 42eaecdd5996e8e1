#pragma once
#include <vector>

#include "engine/ui/Sprite.h"

namespace engine {
class GameObject;
}

namespace Korvane::Dashvale {

// The in-run layer's mission and challenge panels: the mission progress (panelMissions: its
// item's "IconMissions" and "TextMissions"), the challenge letters (panelChallenge: "Content"
// with the hidden letter template "Text") and the reward that pops up at a completion
// (panelBonus: a glow, then the icon, value and title). All start hidden and let the swipes
// through.
class MissionPanels {
  public:
    MissionPanels() = delete;

    // The bonus panel shows for this long, then hides itself.
    static constexpr float kBonusSeconds = 2.5f;

    // Built in the in-run layer; hands the panels and the reward icons to Modules.
    static void Build(engine::GameObject* layer);
    // One icon per reward kind: coins, keys, hoverboards, head starts, score boosters.
    static const std::vector<engine::Sprite>& BonusIcons();

  private:
    static void Missions(engine::GameObject* layer);
    static void Challenge(engine::GameObject* layer);
    static void Bonus(engine::GameObject* layer);
};

}  // namespace Korvane::Dashvale
