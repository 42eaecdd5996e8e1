#pragma once
#include <ctime>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "meta/AllLanguages.h"

namespace Korvane::Dashvale {

// A timed reward dialog of the main page: once every `secondsCooldown` the player may trade
// kPrice coins for the reward. The cooldown runs from a date-time stamp in the preference
// store, so it goes on while the game is closed. CooldownKey and CooldownSkis are its two
// rewards.
//
// The time since the stamp is taken on the epoch clock: a daylight-saving change moves the
// local wall clock by an hour but not the seconds that passed. Only a clock put back by the
// player makes the time negative, which restarts the cooldown from now and closes the dialog.
class CooldownReward : public engine::Component {
  public:
    static constexpr int kPrice = 1000;

    CooldownReward(const CooldownReward&) = default;

    int secondsCooldown = 15;
    engine::Ref<engine::Image> runProgress;      // filled from 0 to 1 as the cooldown runs
    engine::Ref<engine::GameObject> messageBox;  // the dialog (this object when unset)
    bool allowClick = false;
    engine::Ref<engine::Text> textTitle, textInfo, textStatus;

    const std::string& stampPrefix() const { return prefix_; }
    const std::string& rewardName() const { return reward_; }

    void ShowMessageBox();
    void UpdateTime();
    void ButtonViewAdsClick();
    void CallReward(bool obj);
    void ButtonCloseClick();

    void Update() override;

    // Seconds from the stamp stored under `prefix` to `now`. A stamp the wall clock showed
    // twice (the hour a daylight-saving change repeats) is read as the latest of its moments
    // that is not after `now`; negative only when every reading is after `now`.
    static long long ElapsedSeconds(std::string_view prefix, std::time_t now);

  protected:
    CooldownReward(std::string prefix, std::string reward, const AllLanguages::TextList& title,
                   const AllLanguages::TextList& info);

  private:
    engine::GameObject* Box();
    // One timer step; false when the clock was put back (the stamp is then renewed).
    bool Tick();
    void ShowStatus(bool ready);

    std::string prefix_;
    std::string reward_;
    const AllLanguages::TextList* title_;
    const AllLanguages::TextList* info_;
};

}  // namespace Korvane::Dashvale
