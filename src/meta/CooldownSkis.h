#pragma once
#include "meta/CooldownReward.h"

namespace Korvane::Dashvale {

// The hoverboard dialog: 1000 coins for one or two hoverboards once the cooldown of "GetSkis"
// ran out.
class CooldownSkis : public CooldownReward {
  public:
    CooldownSkis();
    CooldownSkis(const CooldownSkis&) = default;
};

}  // namespace Korvane::Dashvale
