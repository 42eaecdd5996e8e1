#pragma once
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Korvane::Dashvale {

// The advertising facade the game calls. There is no ad network behind it: banners and
// full-screen ads do nothing, and a rewarded video counts as watched the moment it is asked
// for, so whatever a video pays for is granted at once.
class ADSController : public engine::Component {
  public:
    enum class AdsState { None = 0, Created = 1, Loading = 2, Loaded = 3, Error = 4 };
    using RewardCallback = std::function<void(bool)>;

    ADSController();
    ADSController(const ADSController&) = default;

    // The live controller; missing until one is created.
    static inline engine::Ref<ADSController> Instance;

    std::string bannerAndroid, bannerIOS, interstitialAndroid, interstitialIOS, rewardAndroid, rewardIOS;
    AdsState interstitialState = AdsState::None;
    AdsState rewardState = AdsState::None;
    bool rewardVideoAutoShow = false;
    RewardCallback callBack;

    static bool AreAdsRemoved();
    static bool IsAdsRemoved() { return AreAdsRemoved(); }

    void RequestRewardBasedVideo(bool autoShow, RewardCallback rewardCallBack);
    void ShowRewardBasedVideo();
    void ShowInterstitial();
    void CreateBannerView();
    void LoadAd();
    void ShowBanner();
    void HideBanner();
    void DestroyBanner();
    void LoadInterstitialAd();
    void DestroyInterstitial();
    void LoadRewardedAd();

    void Awake() override;
    void OnDestroy() override;

  private:
    static void NotAvailable(const char* what);
};

}  // namespace Korvane::Dashvale
