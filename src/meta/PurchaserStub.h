#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "meta/IapThings.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace Korvane::Dashvale {

// The store-purchase facade. It sells nothing (coin packs are paid through the shop's deposit
// dialog): a purchase button only logs, and switching ads off stores "adsRemoved" = 1 and hides
// the no-ads offer from then on.
class PurchaserStub : public engine::Component {
  public:
    static constexpr const char* kAdsRemovedKey = "adsRemoved";

    PurchaserStub();
    PurchaserStub(const PurchaserStub&) = default;

    std::vector<IapThings> allIaps;
    std::string environment = "production";
    engine::Ref<engine::GameObject> shopUi;

    // Shows the first no-ads offer only while ads are on; the other offers stay as they are.
    void SetupData();
    void BtnPurchaseIap(engine::Button* _button);
    void NoAdsSet();

    void Start() override;
};

}  // namespace Korvane::Dashvale
