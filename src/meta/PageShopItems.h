#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/ResetOnCopy.h"
#include "engine/ui/Text.h"

namespace NetWork {
class Commodity;
class FunctionDefine;
}  // namespace NetWork

namespace Korvane::Dashvale {

class BuyItemController;
class UpgradesController;

// The shop page, on the "MainCamera" child of its container: three panels (consumables,
// upgrades, coin packs), the coin, key and best-score counters, and the way back to the main
// page (Play, Home, the back key) or on to the score boards (Rank).
//
// A coin pack is never sold here: OnBuyProduct hands the pack to the deposit dialog as a
// Commodity, and the coins arrive through the payment configuration's success event, to which
// the page listens from its creation to its destruction (also while it is hidden).
class PageShopItems : public engine::Component {
  public:
    struct ProductData {
        int index = 0;
        double amount = 0.0;  // the price, in the deposit dialog's currency
        int coinCount = 0;    // coins credited once paid
        std::string productId;
    };
    // The seven packs by index (1 to 7): 1000 coins per unit of price.
    static const std::map<int, ProductData>& ProductDataDict();

    // A label the page fills in the current language: the text of `key` (an item of a list of
    // lists when item ≥ 0), in font B when `notes`.
    struct ShopText {
        engine::Ref<engine::Text> label;
        std::string key;
        int item = -1;
        bool notes = false;
    };

    PageShopItems();
    PageShopItems(const PageShopItems&) = default;
    // Also lets go of the events when the page goes without ever having been opened (a page
    // that never woke gets no OnDestroy).
    ~PageShopItems() override;

    // The page's container (Modules::containShopItem when unset) and the dialog layer, which
    // keeps the back key while one of its dialogs is shown.
    engine::Ref<engine::GameObject> container;
    engine::Ref<engine::GameObject> dialogLayer;
    engine::Ref<engine::Text> textCoin, textKey, textHighScore;
    engine::Ref<engine::GameObject> panelBuyItem, panelUpgrades, panelBuyCoin;
    // The three tabs, in the panels' order: the one of the shown panel takes the "on" colours.
    struct Tab {
        engine::Ref<engine::Image> face;
        engine::Ref<engine::Text> label;
    };
    std::vector<Tab> listTabs;
    glm::vec4 colorTabOn{1.0f}, colorTabOff{1.0f}, colorTabTextOn{1.0f}, colorTabTextOff{1.0f};
    std::vector<ShopText> listTexts;
    std::vector<engine::Ref<engine::Text>> textBuy;
    std::vector<engine::Ref<BuyItemController>> listSingleItems;
    std::vector<engine::Ref<UpgradesController>> listUpgrades;
    // How long the best score takes to count up when the page opens.
    float timeCountScore = 1.0f;

    // The shop page that `object` belongs to: on an ancestor or its "MainCamera" child, else
    // the one of Modules::containShopItem.
    static PageShopItems* Find(engine::GameObject* object);

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    void CallStart();
    void ChangeAllLanguage();
    void UpdateCoins();
    void UpdateKeys();

    void ButtonBuyItemClick();
    void ButtonUpgradesClick();
    void ButtonBuyCoinClick();
    void CloseShopCoin();
    void ButtonPlayClick();
    void ButtonGoHomeClick();
    void ButtonRankClick();

    // Opens the deposit dialog for pack `index`; an index outside the table opens nothing.
    void OnBuyProduct(int index);
    void OnChargeSuccess(const std::shared_ptr<NetWork::Commodity>& commodity);
    void OnChargeFailed(const std::shared_ptr<NetWork::Commodity>& commodity);

    // Whether the page listens to the payment configuration's events now.
    bool chargeEventsRegistered() const;
    // Attaches OnChargeSuccess and OnChargeFailed to the payment configuration, first removing
    // any earlier attachment, so each is attached once; nothing while there is no configuration.
    void RegisterChargeEvents();

  private:
    struct Registration {
        engine::Ref<NetWork::FunctionDefine> config;
        std::uint64_t success = 0;
        std::uint64_t failure = 0;
    };
    struct CountUp {
        float elapsed = 0.0f;
        int target = 0;
        int shown = -1;
        bool running = false;
    };

    void ReleaseChargeEvents();
    void ShowPanel(engine::GameObject* panel);
    void RefreshTabs();
    void ShowScore(int score);
    void StepCountUp(float dt);
    engine::GameObject* Container() const;

    engine::ResetOnCopy<Registration> registration_;
    engine::ResetOnCopy<CountUp> countUp_;
};

}  // namespace Korvane::Dashvale
