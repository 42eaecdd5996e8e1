#pragma once

namespace engine {
class GameObject;
}

namespace Korvane::Dashvale {

// The shop page's container "containShopItem": counters, the three tabs and their panels
// (consumables, upgrades, coin packs), and Home / Rank / Play, run by PageShopItems on its
// "MainCamera" child. Object paths below the container:
//   Tabs/ButtonBuyItem, Tabs/ButtonUpgrades, Tabs/ButtonBuyCoin      the tabs
//   panelBuyItem/List/AllElements/Item<code>/Head/ButtonBuy            a consumable (codes 2-5)
//   panelUpgrades/Upgrade<code>/PanelBuy/ButtonBuy                     an upgrade (codes 0-5)
//   panelBuyCoin/Packs/Pack<index>                                     a coin pack (1-7)
//   panelBuyCoin/ButtonClose                                           back to the consumables
//   BottomBar/ButtonHome, BottomBar/ButtonRank, BottomBar/ButtonPlay
class ShopPage {
  public:
    ShopPage() = delete;

    static engine::GameObject* Build(engine::GameObject* pages, engine::GameObject* dialogLayer);
};

}  // namespace Korvane::Dashvale
