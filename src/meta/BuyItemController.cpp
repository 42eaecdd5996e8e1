/*
 * Shows the count or note of a shop row and sells consumables against the shared coin total. One
 * code selects the price, the counter and the label, so the switches have to agree about it. A
 * purchase takes and saves the coins, adds and saves the item if the code has a counter, redraws
 * the row and the page, and then runs the callback.
 */
#include "meta/BuyItemController.h"

#include <string>

#include "engine/core/GameObject.h"
#include "meta/AllLanguages.h"
#include "meta/DialogBox.h"
#include "meta/LanguageFont.h"
#include "meta/Modules.h"
#include "meta/PageShopItems.h"

namespace Korvane::Dashvale {
namespace {

// codeItem is compared with these numbers, so renumbering them changes what existing rows show and
// sell.
enum Code { coinBalance = 0, keyCount = 1, hoverboard = 2, chestBox = 3, headStart = 4, scoreBooster = 5 };

std::string Total(int count) {
    return AllLanguages::shopTotal[Modules::indexLanguage] + " " + std::to_string(count);
}

}  // namespace

BuyItemController::BuyItemController() {
    RegisterMethod("LoadDataNow", &BuyItemController::LoadDataNow);
    RegisterMethod("OnBuyBtn", &BuyItemController::OnBuyBtn);
}

int BuyItemController::Price(int codeItem) {
    switch (codeItem) {
        case hoverboard:
            return 1000;
        case chestBox:
            return 500;
        case headStart:
            return 1500;
        case scoreBooster:
            return 3000;
        default:
            // OnBuyBtn treats 0 as a refusal; otherwise a press on a balance row would pass as a
            // free purchase and run onBought.
            return 0;
    }
}

void BuyItemController::Start() {
    LoadDataNow();
}

void BuyItemController::LoadDataNow() {
    engine::Text* label = textNote.get();
    if (!label) return;
    std::string text;
    switch (codeItem) {
        case coinBalance:
            text = Total(Modules::totalCoin);
            break;
        case keyCount:
            text = Total(Modules::totalKey);
            break;
        case hoverboard:
            text = Total(Modules::totalSkis);
            break;
        case chestBox:
            text = AllLanguages::shopUseRight[Modules::indexLanguage];
            break;
        case headStart:
            text = Total(Modules::totalHeadStart);
            break;
        case scoreBooster:
            text = Total(Modules::totalScoreBooster);
            break;
        default:
            // An unknown code leaves the label's present text alone.
            return;
    }
    LanguageFont::SetLabel(label, text, Modules::indexLanguage, true);
}

void BuyItemController::OnBuyBtn() {
    DialogBox::ButtonSound();
    const int price = Price(codeItem);
    // The exact price is enough: with 1000 coins a hoverboard is sold and 0 remain, with 999
    // nothing happens.
    if (price <= 0 || Modules::totalCoin < price) return;
    Modules::totalCoin -= price;
    Modules::SaveCoin();
    switch (codeItem) {
        case hoverboard:
            ++Modules::totalSkis;
            Modules::SaveSkis();
            break;
        case headStart:
            ++Modules::totalHeadStart;
            Modules::SaveHeadStart();
            break;
        case scoreBooster:
            ++Modules::totalScoreBooster;
            Modules::SaveScoreBooster();
            break;
        default:
            break;  // the mystery box only takes the coins; the scene opens the box
    }
    LoadDataNow();
    if (PageShopItems* page = PageShopItems::Find(gameObject())) page->CallStart();
    if (onBought) onBought();
}

}  // namespace Korvane::Dashvale
