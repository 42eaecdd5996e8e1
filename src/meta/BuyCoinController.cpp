/*
 * Passes a press on to the shop page found from this button's object; without a page the press
 * still sounds, but only an error is logged.
 */
#include "meta/BuyCoinController.h"

#include "engine/core/Log.h"
#include "meta/DialogBox.h"
#include "meta/PageShopItems.h"

namespace Korvane::Dashvale {

BuyCoinController::BuyCoinController() {
    RegisterMethod("OnBuyBtn", &BuyCoinController::OnBuyBtn);
}

void BuyCoinController::OnBuyBtn() {
    DialogBox::ButtonSound();
    if (PageShopItems* page = PageShopItems::Find(gameObject()))
        page->OnBuyProduct(index);
    else
        engine::Log::Error("BuyCoinController: no shop page above the pack button");
}

}  // namespace Korvane::Dashvale
