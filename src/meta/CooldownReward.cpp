#include "meta/CooldownReward.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/platform/Device.h"
#include "meta/DialogBox.h"
#include "meta/LanguageFont.h"
#include "meta/Modules.h"
#include "meta/SaveLoadData.h"

namespace Korvane::Dashvale {
namespace {

// The stamp's six fields, each defaulting to the matching field of the local time `now`.
std::tm StampFields(const std::string& prefix, const std::tm& now) {
    std::tm t{};
    t.tm_year = SaveLoadData::GetInt(prefix + "Year", now.tm_year + 1900) - 1900;
    t.tm_mon = SaveLoadData::GetInt(prefix + "Month", now.tm_mon + 1) - 1;
    t.tm_mday = SaveLoadData::GetInt(prefix + "Day", now.tm_mday);
    t.tm_hour = SaveLoadData::GetInt(prefix + "Hour", now.tm_hour);
    t.tm_min = SaveLoadData::GetInt(prefix + "Minute", now.tm_min);
    t.tm_sec = SaveLoadData::GetInt(prefix + "Second", now.tm_sec);
    return t;
}

bool SameWallClock(const std::tm& a, const std::tm& b) {
    return a.tm_year == b.tm_year && a.tm_mon == b.tm_mon && a.tm_mday == b.tm_mday &&
           a.tm_hour == b.tm_hour && a.tm_min == b.tm_min && a.tm_sec == b.tm_sec;
}

// The moment the wall clock showed `fields` with daylight saving off (0) or on (1), when it
// ever did.
std::optional<std::time_t> MomentOf(const std::tm& fields, int isdst) {
    std::tm t = fields;
    t.tm_isdst = isdst;
    const std::time_t moment = std::mktime(&t);
    std::tm back{};
    if (moment == static_cast<std::time_t>(-1) || !localtime_r(&moment, &back) || back.tm_isdst != isdst ||
        !SameWallClock(back, fields))
        return std::nullopt;
    return moment;
}

}  // namespace

CooldownReward::CooldownReward(std::string prefix, std::string reward, const AllLanguages::TextList& title,
                               const AllLanguages::TextList& info)
    : prefix_(std::move(prefix)), reward_(std::move(reward)), title_(&title), info_(&info) {
    RegisterMethod("ShowMessageBox", &CooldownReward::ShowMessageBox);
    RegisterMethod("SetTextLanguage", &CooldownReward::ShowMessageBox);
    RegisterMethod("UpdateTime", &CooldownReward::UpdateTime);
    RegisterMethod("ButtonViewAdsClick", &CooldownReward::ButtonViewAdsClick);
    RegisterMethod("ButtonCloseClick", &CooldownReward::ButtonCloseClick);
}

long long CooldownReward::ElapsedSeconds(std::string_view prefix, std::time_t now) {
    std::tm local{};
    localtime_r(&now, &local);
    const std::tm fields = StampFields(std::string(prefix), local);
    std::vector<std::time_t> moments;
    for (int isdst : {0, 1})
        if (auto moment = MomentOf(fields, isdst)) moments.push_back(*moment);
    if (moments.empty()) {
        // A time the clock never showed (an edited store, a skipped hour): the C library's reading.
        std::tm t = fields;
        t.tm_isdst = -1;
        moments.push_back(std::mktime(&t));
    }
    std::sort(moments.begin(), moments.end());
    std::time_t chosen = moments.front();
    for (std::time_t moment : moments)
        if (moment <= now) chosen = moment;
    return static_cast<long long>(now) - static_cast<long long>(chosen);
}

engine::GameObject* CooldownReward::Box() {
    engine::GameObject* box = messageBox.get();
    return box ? box : gameObject();
}

void CooldownReward::ShowMessageBox() {
    const int language = Modules::indexLanguage;
    LanguageFont::SetLabel(textTitle.get(), (*title_)[language], language);
    LanguageFont::SetLabel(textInfo.get(), (*info_)[language], language, true);
    const engine::Image* bar = runProgress.get();
    ShowStatus(bar && bar->fillAmount >= 1.0f);
    CancelInvoke("UpdateTime");
    // A clock put back closes the dialog at the first tick. The menu shows the dialog after
    // this call, so the close waits for the scheduler.
    if (Tick())
        InvokeRepeating("UpdateTime", 1.0f, 1.0f);
    else
        Invoke("ButtonCloseClick", 0.0f);
}

void CooldownReward::ShowStatus(bool ready) {
    const int language = Modules::indexLanguage;
    LanguageFont::SetLabel(textStatus.get(),
                           ready ? std::to_string(kPrice) + " coin" : AllLanguages::menuPleaseWait[language],
                           language);
}

void CooldownReward::UpdateTime() {
    if (!Tick()) ButtonCloseClick();
}

bool CooldownReward::Tick() {
    const long long elapsed = ElapsedSeconds(prefix_, engine::Device::Instance().Now());
    if (elapsed < 0) {
        // The clock was put back: the cooldown starts again from now.
        Modules::SaveNewDateTime(prefix_);
        return false;
    }
    const double progress = secondsCooldown > 0 ? static_cast<double>(elapsed) / secondsCooldown : 1.0;
    allowClick = progress >= 1.0;
    ShowStatus(allowClick);
    if (engine::Image* bar = runProgress.get()) bar->fillAmount = static_cast<float>(std::min(progress, 1.0));
    return true;
}

void CooldownReward::ButtonViewAdsClick() {
    DialogBox::ButtonSound();
    if (!allowClick) return;
    Modules::SaveNewDateTime(prefix_);
    Modules::itemBonusViewAds = reward_;
    // Waiting again from this press: a second press before the next tick buys nothing.
    Tick();
    if (Modules::totalCoin < kPrice) return;
    Modules::totalCoin -= kPrice;
    Modules::SaveCoin();
    CallReward(true);
}

void CooldownReward::CallReward(bool obj) {
    if (!obj) return;
    Modules::RewardKeysSkis();
    Modules::CallMainPage("RefreshKeyAndSkisCount");
}

void CooldownReward::ButtonCloseClick() {
    DialogBox::ButtonSound();
    CancelInvoke("UpdateTime");
    if (engine::GameObject* box = Box(); DialogBox::IsShown(box)) DialogBox::Close(*box);
}

void CooldownReward::Update() {
    if (engine::GameObject* box = Box(); DialogBox::BackPressed(*box)) ButtonCloseClick();
}

}  // namespace Korvane::Dashvale
