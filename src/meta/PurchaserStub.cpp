/*
 * Stands in for a store: it logs purchase attempts, records that ads are switched off and keeps
 * the no-ads offer's visibility in step with that. SetupData runs at Start and again after
 * NoAdsSet.
 */
#include "meta/PurchaserStub.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "meta/ADSController.h"
#include "meta/SaveLoadData.h"

namespace Korvane::Dashvale {

PurchaserStub::PurchaserStub() {
    RegisterMethod("SetupData", &PurchaserStub::SetupData);
    RegisterMethod("NoAdsSet", &PurchaserStub::NoAdsSet);
}

void PurchaserStub::Start() {
    SetupData();
}

void PurchaserStub::SetupData() {
    auto noAds = std::find_if(allIaps.begin(), allIaps.end(),
                              [](const IapThings& iap) { return iap.iapType == IapType::NoAds; });
    // A list without a no-ads entry is valid and changes nothing.
    if (noAds == allIaps.end()) return;
    if (engine::GameObject* offer = noAds->obj.get()) offer->SetActive(!ADSController::AreAdsRemoved());
}

void PurchaserStub::BtnPurchaseIap(engine::Button* _button) {
    // The null check keeps a null button from matching an entry whose own button is unset.
    auto bought = std::find_if(allIaps.begin(), allIaps.end(),
                               [&](const IapThings& iap) { return _button && iap.button.get() == _button; });
    engine::Log::Warning("PurchaserStub: store purchases are not available" +
                         (bought != allIaps.end() ? " (product \"" + bought->id + "\")" : std::string()) +
                         "; nothing was bought");
}

void PurchaserStub::NoAdsSet() {
    if (ADSController* ads = ADSController::Instance.get()) ads->DestroyBanner();
    SaveLoadData::SetInt(kAdsRemovedKey, 1);
    SaveLoadData::Flush();
    // Comes last so that AreAdsRemoved is asked after the flag has been stored and flushed.
    SetupData();
}

}  // namespace Korvane::Dashvale
