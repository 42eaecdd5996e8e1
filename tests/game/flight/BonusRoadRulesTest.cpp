/*
 * Checks what the reward box does on and off the bonus road and which banner may replace another.
 * The fixture points the preference store at a temporary folder, builds the real panels under a
 * canvas and puts HeroController and BonusRoadRun on one object. Tests set the mode through the
 * statics in Modules, call BonusRoadRun directly and read the totals, the status or the banner's
 * text lines. Those statics outlive each test's world, so the mode and the panel references are
 * cleared in TearDown.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <string>

#include "content/scenes/BonusRoadPanels.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/BonusRoadRun.h"
#include "game/HeroController.h"
#include "meta/AllLanguages.h"
#include "meta/Modules.h"

namespace Korvane::Dashvale {
namespace {

using engine::GameObject;

// Outlives the tests (the store keeps its path afterwards); removed when the program ends.
struct StoreFolder {
    // The process id keeps test programs running at the same time from sharing, or deleting, each
    // other's folder.
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("dv-flight-" + std::to_string(::getpid()));
    StoreFolder() { std::filesystem::create_directories(dir); }
    ~StoreFolder() {
        // The overload taking an error code reports a failed removal without throwing; an
        // exception leaving a destructor would end the program.
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
};

// The bonus road's own rules on a bare hero (no power-ups, track or camera) and the real
// in-run panels.
class BonusRoadRules : public ::testing::Test {
  protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    void SetUp() override {
        // The rewards are saved: never into the user's store.
        static StoreFolder store;
        // Set before the hero exists and any reward is granted, so that no save can happen under
        // the default path.
        engine::PreferenceStore::SetDefaultPath((store.dir / "prefs.sqlite").string());
        auto* canvas = GameObject::Create("Canvas")->AddComponent<engine::Canvas>();
        GameObject* layer = GameObject::Create("containUIPlay", canvas->gameObject());
        layer->AddComponent<engine::RectTransform>()->StretchToParent();
        // The panels must be built before a test shows a banner: Line and the banner test reach
        // them through Modules::panelTextEffectBonus.
        BonusRoadPanels::Build(layer);
        GameObject* heroObject = GameObject::Create("Hero");
        hero = heroObject->AddComponent<HeroController>();
        road = heroObject->AddComponent<BonusRoadRun>();
        // The banner test compares with entry 0 of the language tables, so the language is fixed
        // here.
        Modules::indexLanguage = 0;
        Wait(0.1f);
    }
    void TearDown() override {
        Modules::useBonus = false;
        Modules::statusGame = StatusGame::menu;
        Modules::panelBGEffectBonus = Modules::panelTextEffectBonus = Modules::panelCrackGlass = nullptr;
    }
    // Adding 0.5 rounds to the nearest frame, since the cast alone could lose one to float error:
    // 0.1 s gives 6 frames.
    void Wait(float seconds) { world.RunFrames(static_cast<int>(seconds / kFrame + 0.5f), kFrame); }
    // Needs the panels to be built and a child of that name with a Text; neither is checked for
    // null.
    static std::string Line(const char* name) {
        return Modules::panelTextEffectBonus->FindChild(name)->GetComponent<engine::Text>()->text;
    }

    engine::World world;
    HeroController* hero = nullptr;
    BonusRoadRun* road = nullptr;
};

TEST_F(BonusRoadRules, TheBoxGrantsOneOfFourRewardsUpToTheirCapsAndEndsTheRoad) {
    struct Totals {
        int keys, boards, headStarts, boosters;
    };
    // The last three totals start 5, 4 and 2 below their caps, so a grant must land exactly on the
    // cap. Keys are expected to rise by a plain 15, from 3 to 18.
    const Totals before{3, Modules::maxHoverboard - 5, Modules::maxHeadstart - 4,
                        Modules::maxScorebooster - 2};
    const Totals after{3 + 15, Modules::maxHoverboard, Modules::maxHeadstart, Modules::maxScorebooster};
    std::array<int, 4> drawn{};
    // If the four kinds are equally likely, one given kind is missed by all 40 draws with a chance
    // of 0.75^40, about 1 in 100,000, so the final check should hardly ever fail by bad luck.
    for (int draw = 0; draw < 40; ++draw) {
        // Taking the box changes a total and ends the road, so the totals, the mode and the hero's
        // flag are all set again before each draw.
        Modules::totalKey = before.keys;
        Modules::totalSkis = before.boards;
        Modules::totalHeadStart = before.headStarts;
        Modules::totalScoreBooster = before.boosters;
        Modules::useBonus = true;
        Modules::statusGame = StatusGame::play;
        hero->overBonusRoad = false;
        road->TakeBoxBonus();
        const std::array<bool, 4> granted{Modules::totalKey == after.keys, Modules::totalSkis == after.boards,
                                          Modules::totalHeadStart == after.headStarts,
                                          Modules::totalScoreBooster == after.boosters};
        const std::array<bool, 4> kept{Modules::totalKey == before.keys, Modules::totalSkis == before.boards,
                                       Modules::totalHeadStart == before.headStarts,
                                       Modules::totalScoreBooster == before.boosters};
        int kinds = 0;
        for (size_t k = 0; k < 4; ++k) {
            // Exactly one of the two must hold. A partial or excessive amount matches neither the
            // old nor the new total and fails here, which the count of kinds alone would not
            // explain.
            ASSERT_NE(granted[k], kept[k]) << "draw " << draw << " kind " << k + 1;
            if (granted[k]) ++drawn[k], ++kinds;
        }
        ASSERT_EQ(kinds, 1) << "draw " << draw;
        ASSERT_TRUE(hero->overBonusRoad) << "the box ends the bonus road";
        ASSERT_EQ(Modules::statusGame, StatusGame::bonusEffect);
        ASSERT_EQ(hero->mesAniRunNow, TypeAniRun::idleMenu);
        // Drops calls the component may have scheduled, so none carries over into the next draw.
        road->CancelInvoke();
    }
    for (size_t k = 0; k < 4; ++k) EXPECT_GT(drawn[k], 0) << "kind " << k + 1 << " never drawn";
}

TEST_F(BonusRoadRules, TheBoxIsNothingOffTheBonusRoad) {
    Modules::useBonus = false;
    // The status is the same as in the granting test, which leaves useBonus as the condition that
    // turns the box off.
    Modules::statusGame = StatusGame::play;
    Modules::totalKey = 3;
    road->TakeBoxBonus();
    EXPECT_EQ(Modules::totalKey, 3);
    EXPECT_FALSE(hero->overBonusRoad);
    EXPECT_EQ(Modules::statusGame, StatusGame::play);
}

TEST_F(BonusRoadRules, AWinOrLoseBannerStillShowingIsNotReplacedByTheBonusRoadOne) {
    engine::GameObject* banner = Modules::panelTextEffectBonus.get();
    BonusRoadRun::ShowMessageBonusRoad(0);
    ASSERT_TRUE(banner->activeSelf());
    // Kind 2 is the bonus road's banner and kind 0 the win one; while the win banner is active
    // this call must leave its text alone.
    BonusRoadRun::ShowMessageBonusRoad(2);
    EXPECT_EQ(Line("TextTop"), AllLanguages::playWinTop[0]);
    Wait(BonusRoadPanels::kBannerSeconds + 0.1f);
    ASSERT_FALSE(banner->activeSelf()) << "the banner's clip hides it";

    // The same call as before now takes effect, because the earlier banner has been hidden.
    BonusRoadRun::ShowMessageBonusRoad(2);
    EXPECT_EQ(Line("TextTop"), AllLanguages::playBonus[0]);
    EXPECT_EQ(Line("TextDown"), AllLanguages::playRoad[0]);
    Wait(0.5f);
    // The bonus-road banner itself gives way to the next one.
    BonusRoadRun::ShowMessageBonusRoad(1);
    EXPECT_EQ(Line("TextTop"), AllLanguages::playLoseTop[0]);
}

}  // namespace
}  // namespace Korvane::Dashvale
