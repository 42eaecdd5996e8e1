/*
 * Answers the game's advertising calls without showing an ad: reward callbacks are called at once
 * with true, while the banner and loading calls only write a log line. Awake makes the newest
 * controller the shared Instance.
 */
#include "meta/ADSController.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/platform/PreferenceStore.h"

namespace Korvane::Dashvale {

ADSController::ADSController() {
    RegisterMethod("ShowInterstitial", &ADSController::ShowInterstitial);
    RegisterMethod("ShowRewardBasedVideo", &ADSController::ShowRewardBasedVideo);
}

void ADSController::Awake() {
    Instance = this;
}

void ADSController::OnDestroy() {
    // A newer controller may have taken over Instance by now; destroying the older one must not
    // clear it.
    if (Instance.get() == this) Instance = nullptr;
}

bool ADSController::AreAdsRemoved() {
    // A missing preference reads as 0, so ads count as removed only when exactly 1 is stored.
    return engine::PreferenceStore::Default().GetInt("adsRemoved", 0) == 1;
}

void ADSController::RequestRewardBasedVideo(bool autoShow, RewardCallback rewardCallBack) {
    rewardVideoAutoShow = autoShow;
    if (!rewardCallBack) return;
    // Copied first: the callback may close the caller, which may drop this very function.
    RewardCallback call = std::move(rewardCallBack);
    call(true);
}

void ADSController::ShowRewardBasedVideo() {
    if (!callBack) return;
    // Copied, not moved, so callBack stays set for the next request; the running copy also
    // survives if the reward code replaces the member.
    RewardCallback call = callBack;
    call(true);
}

void ADSController::ShowInterstitial() {}

void ADSController::NotAvailable(const char* what) {
    engine::Log::Info(std::string("ADSController: advertising is not available (") + what + ")");
}

void ADSController::CreateBannerView() {
    NotAvailable("CreateBannerView");
}
void ADSController::LoadAd() {
    NotAvailable("LoadAd");
}
void ADSController::ShowBanner() {
    NotAvailable("ShowBanner");
}
void ADSController::HideBanner() {
    NotAvailable("HideBanner");
}
void ADSController::DestroyBanner() {
    NotAvailable("DestroyBanner");
}
void ADSController::LoadInterstitialAd() {
    NotAvailable("LoadInterstitialAd");
}
void ADSController::DestroyInterstitial() {
    NotAvailable("DestroyInterstitial");
}
void ADSController::LoadRewardedAd() {
    NotAvailable("LoadRewardedAd");
}

}  // namespace Korvane::Dashvale
