#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace Korvane::Dashvale {

// The mystery-box page, on the "MainCamera" child of Modules::containOpenBox: the boxes picked
// up in the run are opened one per tap, each giving one random reward, and the tap after the
// last reward moves on to the page Modules::nextPageOpenBox names ("ShowAchievement": the
// results page; "ShopItems": the shop).
//
// Per box: closed (allowTap) → tap → opening (the box animates and goes after 0.4 s) → the
// reward after timeCreateItem (openDone) → taps again 1 s after the opening tap → tap → the
// next box, or away. The end of a run and the new-record page open it: they show its
// container and call "CallStart" on its "MainCamera"; the back key does what a tap does.
class PageOpenMysteryBox : public engine::Component {
  public:
    enum Kind { coins = 0, keys = 1, hoverboards = 2, headStarts = 3, scoreBoosters = 4, kindCount = 5 };
    static constexpr float kBoxSeconds = 0.4f;       // the opening box stays this long
    static constexpr float kTapAgainSeconds = 1.0f;  // after the opening tap

    PageOpenMysteryBox();
    PageOpenMysteryBox(const PageOpenMysteryBox&) = default;

    // The page's container (Modules::containOpenBox when unset) and the dialog layer, which
    // keeps the back key while one of its dialogs is shown.
    engine::Ref<engine::GameObject> container, dialogLayer;
    // One template per kind, in kind order, each with an ItemBonusInformation.
    std::vector<engine::Ref<engine::GameObject>> listItemBonus;
    // Parent of the shown reward (its animator opens with "TriOpen"); where the box, the aura
    // and the burst are made (containOpenBox when unset).
    engine::Ref<engine::GameObject> containItemBonus, containBox;
    engine::Ref<engine::GameObject> mysteryBox, effectExplosion, effectAura;
    engine::Ref<engine::Text> textKey, textCoin, textBox, textStatus, textTitleItem, textNoteItem;
    engine::Ref<engine::Text> textTitle;  // the page's title, in the current language
    float timeCreateItem = 0.5f;
    bool openDone = false;
    bool allowTap = true;
    engine::Ref<engine::GameObject> mysteryBoxUse, effectAuraUse, itemBonus;

    void CallStart();
    void TapScene();
    void CreateItemBonus();
    void AllowClickTap();
    void Update() override;

    // The kind of a draw r in 0..99: 40 % coins, 20 % keys, 15 % hoverboards, 15 % head
    // starts, 10 % score boosters.
    static Kind KindOf(int r);
    // Coins come in whole hundreds, at least 100 (nearest hundred, halves to the even one).
    static int CoinsOf(int amount);
    // Gives `amount` of `kind` (hoverboards, head starts and score boosters up to their caps)
    // and saves it; the amount to show (for coins after the step to hundreds).
    static int GiveReward(Kind kind, int amount);
    // "300 COIN PACKAGE", "2x HEADSTART" in the current language.
    static std::string RewardTitle(Kind kind, int amount);

  private:
    void SetupBox();
    void LeavePage();
    void ShowCounters();
    engine::GameObject* Container() const;
};

}  // namespace Korvane::Dashvale
