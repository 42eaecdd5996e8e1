#pragma once
#include "meta/CooldownReward.h"

namespace Korvane::Dashvale {

// The key dialog: 1000 coins for one key once the cooldown of "GetKey" ran out.
class CooldownKey : public CooldownReward {
  public:
    CooldownKey();
    CooldownKey(const CooldownKey&) = default;
};

}  // namespace Korvane::Dashvale
