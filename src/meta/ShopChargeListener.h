#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Korvane::Dashvale {

class PageShopItems;

// Keeps the shop page listening to the payment configuration's outcome events for as long as
// the page exists, also before it was first opened: the page's container starts hidden, so the
// page itself only wakes when the shop opens, yet a payment confirmed before that (an order the
// last session left pending, confirmed at start-up) must still credit its coins. It sits on an
// object that is always shown and attaches the page as soon as the configuration exists.
class ShopChargeListener : public engine::Component {
  public:
    ShopChargeListener() = default;
    ShopChargeListener(const ShopChargeListener&) = default;

    engine::Ref<PageShopItems> page;

    void Awake() override;
    void Update() override;
};

}  // namespace Korvane::Dashvale
