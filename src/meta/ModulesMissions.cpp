// The run's side of missions and challenges: counting what the hero picks up, the HUD panels
// that show it, and the reward at the end. The records themselves are parsed by ResetMissions /
// ResetChallenge in Modules.cpp.
#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "meta/LanguageFont.h"
#include "meta/Modules.h"
#include "meta/RoundHalfEven.h"

namespace Korvane::Dashvale {
namespace {

constexpr glm::vec4 kLetterCollected{1.0f, 0.922f, 0.016f, 1.0f};
constexpr glm::vec4 kLetterMissing{0.0f, 0.157f, 0.275f, 1.0f};
constexpr float kChallengeShownSeconds = 2.0f;
constexpr int kMinCoinReward = 100;

enum RewardKind : int {
    coins = 0,
    keys = 1,
    hoverboards = 2,
    headStarts = 3,
    scoreBoosters = 4,
    rewardKinds = 5
};

// The records the run's counters were last read from. A record assigned without its reset
// (after the menu's run reset, by code that sets the field alone) is read again before its
// counters are used, so they never belong to an older record.
std::string countedMission;
std::string countedChallenge;

void CountFromActiveMission() {
    if (countedMission == Modules::dataMissionsUse) return;
    countedMission = Modules::dataMissionsUse;
    Modules::ResetMissions();
}

void CountFromActiveChallenge() {
    if (countedChallenge == Modules::dataChallengeUse) return;
    countedChallenge = Modules::dataChallengeUse;
    Modules::ResetChallenge();
}

void SetShown(const Modules::SceneRef& object, bool shown) {
    if (engine::GameObject* o = object.get()) o->SetActive(shown);
}

template <class T>
T* ComponentOn(engine::GameObject* object) {
    return object ? object->GetComponent<T>() : nullptr;
}

engine::GameObject* ChildAt(engine::GameObject* parent, size_t index) {
    if (!parent || index >= parent->children().size()) return nullptr;
    return parent->children()[index].get();
}

// The page's named operation, when the page has it (the main page may not be built yet).
engine::Component* PageWith(std::string_view method) {
    engine::Component* page = Modules::pageMainGame.get();
    return page && page->HasMethod(method) ? page : nullptr;
}

int SaturatingAdd(int total, int amount) {
    const std::int64_t sum = static_cast<std::int64_t>(total) + amount;
    return static_cast<int>(std::clamp<std::int64_t>(sum, INT_MIN, INT_MAX));
}

int AddCapped(int total, int amount, int cap) {
    return std::min(SaturatingAdd(total, amount), cap);
}

// Coin rewards are whole hundreds, at least one.
int CoinReward(int amount) {
    const int atLeast = std::max(amount, kMinCoinReward);
    return RoundHalfEven(static_cast<double>(atLeast) / 100.0) * 100;
}

// Applies and writes the reward; the amount the player is shown.
int ApplyReward(int kind, int amount) {
    switch (kind) {
        case coins: {
            const int granted = CoinReward(amount);
            Modules::totalCoin = SaturatingAdd(Modules::totalCoin, granted);
            Modules::SaveCoin();
            return granted;
        }
        case keys:
            Modules::totalKey = SaturatingAdd(Modules::totalKey, amount);
            Modules::SaveKey();
            return amount;
        case hoverboards:
            Modules::totalSkis = AddCapped(Modules::totalSkis, amount, Modules::maxHoverboard);
            Modules::SaveSkis();
            return amount;
        case headStarts:
            Modules::totalHeadStart = AddCapped(Modules::totalHeadStart, amount, Modules::maxHeadstart);
            Modules::SaveHeadStart();
            return amount;
        default:
            Modules::totalScoreBooster =
                AddCapped(Modules::totalScoreBooster, amount, Modules::maxScorebooster);
            Modules::SaveScoreBooster();
            return amount;
    }
}

// The bonus panel's second child holds the icon, the value and the title, in that order.
void ShowBonusPanel(int kind, std::string_view title, int shownAmount) {
    engine::GameObject* panel = Modules::panelBonus.get();
    if (!panel) return;
    // The reward shows in the challenge letters' place: the letters come back at the next one taken.
    SetShown(Modules::panelChallenge, false);
    // Off and on again, so a reward that follows another one starts its show animation over.
    panel->SetActive(false);
    panel->SetActive(true);
    engine::GameObject* content = ChildAt(panel, 1);
    if (auto* icon = ComponentOn<engine::Image>(ChildAt(content, 0))) {
        const auto& icons = Modules::listIconBonus;
        if (kind < static_cast<int>(icons.size())) icon->sprite = icons[static_cast<size_t>(kind)];
    }
    if (auto* value = ComponentOn<engine::Text>(ChildAt(content, 1)))
        value->text = "x" + std::to_string(shownAmount);
    engine::GameObject* titleObject = ChildAt(content, 2);
    if (!titleObject) return;
    titleObject->SetActive(!title.empty());
    if (!title.empty())
        LanguageFont::SetLabel(ComponentOn<engine::Text>(titleObject), std::string(title),
                               Modules::indexLanguage);
}

void CompleteMission() {
    Modules::newMissions = false;
    Modules::dataMissionsOld = Modules::dataMissionsUse;
    Modules::SaveDataMissionsOld();
    Modules::dataMissionsUse.clear();
    Modules::SaveDataMissions();
    countedMission.clear();
    SetShown(Modules::panelMissions, false);
    Modules::BonusMissionsChallenge(Modules::indexBonusMissions, "", Modules::totalBonusMissions,
                                    glm::vec3(0.0f));
}

void CompleteChallenge() {
    Modules::newChallenge = false;
    Modules::dataChallengeOld = Modules::dataChallengeUse;
    Modules::SaveDataChallengeOld();
    Modules::dataChallengeUse.clear();
    Modules::SaveDataChallenge();
    countedChallenge.clear();
    SetShown(Modules::panelChallenge, false);
    Modules::BonusMissionsChallenge(Modules::indexBonusChallenge, "", Modules::totalBonusChallenge,
                                    glm::vec3(0.0f));
}

// Shows the challenge panel for a while; a later letter keeps it up for the full time again.
void ShowChallengeForAWhile() {
    Modules::UpdateValueChallenge();
    // A reward still showing gives the letters their place back.
    SetShown(Modules::panelBonus, false);
    SetShown(Modules::panelChallenge, true);
    engine::Component* page = PageWith("AudoHideChallenge");
    if (!page) return;
    // An earlier hide (the run start's reminder included) may be pending on any component of
    // the page's object that answers to the name; it must not cut this showing short.
    if (engine::GameObject* owner = page->gameObject())
        for (const auto& component : owner->components())
            if (component->HasMethod("AudoHideChallenge")) component->CancelInvoke("AudoHideChallenge");
    page->Invoke("AudoHideChallenge", kChallengeShownSeconds);
}

// Empties the letter row except its template, which stays hidden.
void ClearLetters(engine::GameObject& content, const engine::GameObject* letterTemplate) {
    for (const auto& child : content.children()) {
        if (child.get() == letterTemplate || child->IsMarkedForDestroy()) continue;
        // Hidden now, so the row's layout no longer counts it before it goes at the frame's end.
        child->SetActive(false);
        engine::Object::Destroy(child.get());
    }
}

}  // namespace

void Modules::UpdateValueMissions() {
    CountFromActiveMission();
    engine::GameObject* panel = panelMissions.get();
    if (!panel) return;
    if (auto* icon = ComponentOn<engine::Image>(panel->FindChild("IconMissions"))) {
        if (indexItemMissions >= 0 && indexItemMissions < static_cast<int>(listMissions.size()))
            icon->sprite = listMissions[static_cast<size_t>(indexItemMissions)].icon;
        else
            engine::Log::Error("Modules: the mission item kind " + std::to_string(indexItemMissions) +
                               " is not in the mission item list");
    }
    if (auto* text = ComponentOn<engine::Text>(panel->FindChild("TextMissions")))
        text->text = std::to_string(runItemMissions) + "/" + std::to_string(totalItemMissions);
}

void Modules::UpdateValueChallenge() {
    CountFromActiveChallenge();
    if (!panelChallenge) return;
    engine::GameObject* content = panelChallenge->FindChild("Content");
    engine::GameObject* letterTemplate = content ? content->FindChild("Text") : nullptr;
    if (!letterTemplate) {
        engine::Log::Error("Modules: the challenge panel has no \"Content/Text\" letter template");
        return;
    }
    ClearLetters(*content, letterTemplate);
    letterTemplate->SetActive(false);
    for (size_t i = 0; i < listTextRequire.size(); ++i) {
        engine::GameObject* letter = engine::GameObject::Instantiate(*letterTemplate, content);
        letter->name = "Letter";
        letter->SetActive(true);
        if (auto* text = letter->GetComponent<engine::Text>()) {
            text->text = listTextRequire[i];
            text->color = i < listTextColect.size() ? kLetterCollected : kLetterMissing;
        }
    }
}

void Modules::BonusMissionsChallenge(int indexBonus, std::string_view title, int valueBonus, glm::vec3) {
    // The kind and amount come from a fetched record; one the game has no reward for is refused
    // rather than guessed at, and a negative amount would take from the player.
    if (indexBonus < 0 || indexBonus >= rewardKinds) {
        engine::Log::Error("Modules: there is no reward of kind " + std::to_string(indexBonus) +
                           "; nothing granted");
        return;
    }
    if (valueBonus < 0) {
        engine::Log::Error("Modules: a reward of " + std::to_string(valueBonus) +
                           " is refused; nothing granted");
        return;
    }
    const int shown = ApplyReward(indexBonus, valueBonus);
    ShowBonusPanel(indexBonus, title, shown);
    if (indexBonus == headStarts || indexBonus == scoreBoosters)
        if (engine::Component* page = PageWith("ReCreateButtonItemBuys"))
            page->CallMethod("ReCreateButtonItemBuys");
}

void Modules::AddProgressMissions() {
    CountFromActiveMission();
    // Without an active mission the counters belong to a finished one, which must not pay twice.
    if (dataMissionsUse.empty()) return;
    runItemMissions += 1;
    if (runItemMissions >= totalItemMissions) {
        CompleteMission();
        return;
    }
    UpdateValueMissions();
    SetShown(panelMissions, true);
}

void Modules::AddProgressChallenge(std::string_view valueText, int indexText) {
    CountFromActiveChallenge();
    if (dataChallengeUse.empty() || listTextRequire.empty()) return;
    const bool next = indexText >= 0 && static_cast<size_t>(indexText) == listTextColect.size() &&
                      listTextColect.size() < listTextRequire.size();
    if (next) listTextColect.emplace_back(valueText);
    if (listTextColect.size() == listTextRequire.size()) {
        CompleteChallenge();
        return;
    }
    ShowChallengeForAWhile();
}

}  // namespace Korvane::Dashvale
