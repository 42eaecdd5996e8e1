/*
 * Creates two root objects and fills their components with fixed tables: a reminder time for each
 * weekday and the list of products on sale.
 */
#include "content/scenes/ReminderAndStore.h"

#include "content/scenes/SceneRoots.h"
#include "engine/core/GameObject.h"
#include "meta/CallNotifications.h"
#include "meta/PurchaserStub.h"

namespace Korvane::Dashvale {

void ReminderAndStore::Build(SceneRoots& roots) {
    // The table runs from Monday to Sunday, with a day name, a flag and a time as hours, minutes
    // and seconds.
    auto* reminder = roots.Add("CallNotifications")->AddComponent<CallNotifications>();
    // Evenings on school and work days, late mornings at the weekend.
    reminder->dayOfWeek = {{"Monday", true, "19:00:00"},    {"Tuesday", true, "19:00:00"},
                           {"Wednesday", true, "19:00:00"}, {"Thursday", true, "19:00:00"},
                           {"Friday", true, "18:00:00"},    {"Saturday", true, "11:00:00"},
                           {"Sunday", true, "11:00:00"}};

    auto* store = roots.Add("PurchaserStub")->AddComponent<PurchaserStub>();
    // NoAds is the one non-consumable entry, as it is bought once and kept. The number is 100 for
    // the coin and key products and 1 for the others.
    store->allIaps = {
        {IapType::MegaPack, "dashvale.megapack", {}, {}, {}, 1, ProductType::Consumable},
        {IapType::ElitePack, "dashvale.elitepack", {}, {}, {}, 1, ProductType::Consumable},
        {IapType::NoAds, "dashvale.noads", {}, {}, {}, 1, ProductType::NonConsumable},
        {IapType::Coin100, "dashvale.coins100", {}, {}, {}, 100, ProductType::Consumable},
        {IapType::Key100, "dashvale.keys100", {}, {}, {}, 100, ProductType::Consumable},
    };
}

}  // namespace Korvane::Dashvale
