#include "meta/ShopChargeListener.h"

#include "meta/PageShopItems.h"

namespace Korvane::Dashvale {

void ShopChargeListener::Awake() {
    Update();
}

void ShopChargeListener::Update() {
    // One pointer test a frame; the page attaches (once) whenever it is not attached to the
    // configuration in use.
    PageShopItems* shop = page.get();
    if (shop && !shop->chargeEventsRegistered()) shop->RegisterChargeEvents();
}

}  // namespace Korvane::Dashvale
