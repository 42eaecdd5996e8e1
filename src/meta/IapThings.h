#pragma once
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Korvane::Dashvale {

enum class IapType { MegaPack = 0, ElitePack = 1, NoAds = 2, Coin100 = 3, Key100 = 4 };
enum class ProductType { Consumable = 0, NonConsumable = 1, Subscription = 2 };

// One store product of the purchase facade and the offer that shows it.
struct IapThings {
    IapType iapType = IapType::Coin100;
    std::string id;  // the store's product id
    engine::Ref<engine::GameObject> obj;
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Text> priceTxt;
    int buyValue = 0;
    ProductType type = ProductType::Consumable;
};

}  // namespace Korvane::Dashvale
