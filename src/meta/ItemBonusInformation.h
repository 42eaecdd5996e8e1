#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace Korvane::Dashvale {

// What a mystery-box reward model gives: its kind's row of the reward texts (0 coins, 1 keys,
// 2 hoverboards, 3 head starts, 4 score boosters) and the range its amount is drawn from.
class ItemBonusInformation : public engine::Component {
  public:
    ItemBonusInformation() = default;
    ItemBonusInformation(const ItemBonusInformation&) = default;

    int codeItem = 0;           // which model it is; the draw does not read it
    int indexInfo = 0;          // row of otherNameItemBonus / otherInfoItemBonus, equal to the kind
    glm::vec2 valueItem{0.0f};  // lowest and highest amount, both included
};

}  // namespace Korvane::Dashvale
