#pragma once
#include "engine/core/Component.h"

namespace Korvane::Dashvale {

// One coin-pack button of the shop: hands its pack `index` (1 to 7) to the shop page, which
// opens the deposit dialog for it.
class BuyCoinController : public engine::Component {
  public:
    BuyCoinController();
    BuyCoinController(const BuyCoinController&) = default;

    int index = 1;

    void OnBuyBtn();
};

}  // namespace Korvane::Dashvale
