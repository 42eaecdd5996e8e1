/*
 * Plays the offer to continue after a crash: its payment by keys or video, the limits on both, its
 * countdown and what follows when it is declined. StartRuns launches to the menu and sets the
 * keys, the bonus flag and the counts of continues; Crash then takes the game into play, ends it
 * and opens the offer, and the tests tap its buttons and read the status, keys and shown pages.
 * The counts are statics that carry over from one crash to the next, which the price and limit
 * tests build on. Other tests end the run by a fall, a catch or the key-shortage dialog.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/BarrierInformation.h"
#include "game/EnemyController.h"
#include "game/HeroContacts.h"
#include "game/HeroController.h"
#include "game/ItemInformation.h"
#include "game/MessageSaveMe.h"
#include "meta/MessageBuyKeys.h"
#include "meta/Modules.h"

namespace Korvane::Dashvale {
namespace {

using Strings = std::vector<std::string>;

class SaveMeDialog : public scenetest::GameFixture {
  protected:
    static constexpr const char* kPanel = "Dialogs/mesSaveMeBox/Panel/";
    std::string Text(const std::string& path) { return Ui(path)->GetComponent<engine::Text>()->text; }
    engine::GameObject* Box() { return Ui("Dialogs/mesSaveMeBox"); }
    engine::GameObject* KeyButton() { return Ui(std::string(kPanel) + "ButtonKey"); }
    engine::GameObject* VideoButton() { return Ui(std::string(kPanel) + "ButtonVideo"); }
    std::string Price() { return Text(std::string(kPanel) + "ButtonKey/Text"); }
    // Reads the button's own flag, which tells a disabled button from one whose handler merely
    // refuses.
    bool Pressable(engine::GameObject* button) {
        return button->GetComponent<engine::Button>()->interactable;
    }

    // The run is in play, then crashes; the offer opens as the crash's delayed step opens it.
    void Crash() {
        // A frame in play comes first, so a crash always starts from a running game, whatever
        // status the previous offer left behind.
        Modules::statusGame = StatusGame::play;
        Step();
        Modules::statusGame = StatusGame::over;
        MessageSaveMe::ShowBoxSaveMe();
        Wait(0.4f);  // the opening pop
        ASSERT_TRUE(Box()->activeSelf());
    }
    void StartRuns(int keys, int bonusFirst) {
        // The launch comes before the fields, so that nothing it sets can replace the values the
        // test asks for.
        LaunchToMenu();
        Modules::totalKey = keys;
        Modules::bonusFirst = bonusFirst;
        Modules::timeSaveMe = 0;
        Modules::chance = Modules::chances = 0;  // in-memory counts of an earlier test's offer
    }
    // A finger's tap near the top of the screen, well outside any dialog's panel.
    void TapOutside() {
        // Screen y grows upwards, so height - 40 lies near the top edge.
        const glm::vec2 point(engine::Screen::width / 2.0f, engine::Screen::height - 40.0f);
        engine::Input::QueuePointerDown(point);
        Step();
        engine::Input::QueuePointerUp(point);
        Step();
    }
};

// The price is 1 doubled once for each continue taken so far: 1 at first, 2 after the video, 4
// after the key. The keys go 10, 10, 8, since only the second continue is paid with them.
TEST_F(SaveMeDialog, ThePriceDoublesWithEachContinueOfEitherKindAndKeysPayIt) {
    StartRuns(10, 1);
    Crash();
    EXPECT_EQ(Price(), "1");
    EXPECT_EQ(Text(std::string(kPanel) + "TextTotalKey"), "10");
    Tap(VideoButton());
    EXPECT_EQ(Modules::statusGame, StatusGame::play);
    EXPECT_EQ(Modules::totalKey, 10) << "a video continue costs no keys";
    Wait(0.5f);

    Crash();
    EXPECT_EQ(Price(), "2");
    Tap(KeyButton());
    EXPECT_EQ(Modules::statusGame, StatusGame::play);
    EXPECT_EQ(Modules::totalKey, 8);
    EXPECT_EQ(Modules::distanceEnemy, 2) << "a continue sends the chaser away";
    Wait(0.5f);

    Crash();
    EXPECT_EQ(Price(), "4");
    EXPECT_EQ(Text(std::string(kPanel) + "TextTotalKey"), "8");
}

TEST_F(SaveMeDialog, AContinueClearsTheTrackAroundTheHeroButKeepsGatesTunnelsAndLastingObstacles) {
    StartRuns(10, 1);
    auto place = [](const char* name, float z, bool trigger) {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->transform()->SetPosition({0.0f, 1.0f, z});
        // Obstacles are solid and items are triggers, so the test covers both kinds of collider.
        object->AddComponent<engine::BoxCollider>()->isTrigger = trigger;
        return object;
    };
    engine::GameObject* train = place("Train", 20.0f, false);
    train->AddComponent<BarrierInformation>();
    // At 25 the wall stands between the train at 20 and the coin at 30, which are both cleared, so
    // it is neverDestroy that keeps it and not its distance.
    engine::GameObject* wall = place("Wall", 25.0f, false);
    wall->AddComponent<BarrierInformation>()->neverDestroy = true;
    engine::GameObject* farTrain = place("FarTrain", 200.0f, false);
    farTrain->AddComponent<BarrierInformation>();
    engine::GameObject* coin = place("Coin", 30.0f, true);
    coin->AddComponent<ItemInformation>()->typeItem = TypeItems::coin;
    engine::GameObject* gate = place("Gate", 35.0f, true);
    gate->AddComponent<ItemInformation>()->typeItem = TypeItems::nextGate;

    Crash();
    Tap(KeyButton());
    ASSERT_EQ(Modules::statusGame, StatusGame::play);
    EXPECT_FALSE(train->activeSelf());
    EXPECT_FALSE(coin->activeSelf());
    EXPECT_TRUE(wall->activeSelf());
    EXPECT_TRUE(gate->activeSelf());
    EXPECT_TRUE(farTrain->activeSelf()) << "beyond rangeReborn x speedGame";
}

TEST_F(SaveMeDialog, AfterTwoKeyContinuesTheKeyButtonDoesNothingUntilTheOfferEndsWithoutOne) {
    StartRuns(100, 1);
    for (int price : {1, 2}) {
        Crash();
        EXPECT_EQ(Price(), std::to_string(price));
        Tap(KeyButton());
        EXPECT_EQ(Modules::statusGame, StatusGame::play);
        Wait(0.5f);
    }
    // 100 less the prices 1 and 2. The third offer must leave this number as it is, although there
    // are keys enough to pay it.
    EXPECT_EQ(Modules::totalKey, 97);
    Crash();
    EXPECT_FALSE(Pressable(KeyButton()));
    Tap(KeyButton());
    Box()->GetComponent<MessageSaveMe>()->ButtonSaveMeClick(KeyButton());  // even when reached directly
    EXPECT_EQ(Modules::statusGame, StatusGame::over);
    EXPECT_EQ(Modules::totalKey, 97);
    EXPECT_TRUE(Box()->activeSelf());

    Wait(3.2f);  // the offer runs out: the counts start again
    EXPECT_FALSE(Box()->activeSelf());
    // The count of key continues stood at 2 and kept the button disabled; an offer that ends
    // unused returns it to 0, which makes the button pressable again.
    EXPECT_EQ(Modules::chances, 0);
    EXPECT_TRUE(Pressable(KeyButton()));
}

TEST_F(SaveMeDialog, WithoutTheKeysOnlyTheTextsTurnRedAndTheCountdownGoesOn) {
    StartRuns(0, 1);
    Crash();
    auto* offer = Box()->GetComponent<MessageSaveMe>();
    // Taken before the tap. The only frames until the comparison below are those of the tap
    // itself, so the countdown must go on right through the refusal.
    const int elapsed = offer->tunTime;
    Tap(KeyButton());
    const glm::vec4 red{1.0f, 0.0f, 0.0f, 1.0f};
    EXPECT_EQ(offer->textKey->color, red);
    EXPECT_EQ(offer->totalTextKey->color, red);
    EXPECT_EQ(Modules::statusGame, StatusGame::over);
    EXPECT_EQ(Modules::totalKey, 0);
    EXPECT_EQ(Modules::chances, 0);
    EXPECT_TRUE(Box()->activeSelf());
    EXPECT_GT(offer->tunTime, elapsed);
    EXPECT_LT(offer->iconCooldown->fillAmount, 1.0f);
}

TEST_F(SaveMeDialog, AfterTheFourthVideoContinueTheVideoButtonStaysDisabled) {
    StartRuns(100, 1);
    // The video has a limit of its own, four continues against two for the keys, and its count is
    // chance where the keys use chances.
    for (int i = 0; i < 4; ++i) {
        Crash();
        EXPECT_TRUE(Pressable(VideoButton())) << i;
        Tap(VideoButton());
        EXPECT_EQ(Modules::statusGame, StatusGame::play) << i;
        Wait(0.5f);
    }
    EXPECT_EQ(Modules::chance, 4);
    Crash();
    EXPECT_FALSE(Pressable(VideoButton()));
    // Four video continues have doubled the price four times: 1, 2, 4, 8, 16. The key button still
    // works here, as no key continue has been taken yet.
    EXPECT_EQ(Price(), "16");
    Tap(KeyButton());  // a key continue does not bring the video back
    EXPECT_EQ(Modules::statusGame, StatusGame::play);
    Wait(0.5f);
    Crash();
    EXPECT_FALSE(Pressable(VideoButton()));
    Tap(VideoButton());
    EXPECT_EQ(Modules::statusGame, StatusGame::over);
    EXPECT_EQ(Text(std::string(kPanel) + "ButtonVideo/Text"), "Watch AD");
}

TEST_F(SaveMeDialog, TheFirstRunEndedThroughTheOfferGivesTheBonusBeforeTheResultsAndOnlyOnce) {
    StartRuns(10, 0);
    Modules::totalCoin = 100;
    // With no coins from the run itself, the total below is just the 100 and the bonus of 5000.
    Modules::coinPlayer = 0;
    Modules::listSkisUnlock = {"001"};
    Crash();
    Wait(3.2f);
    EXPECT_FALSE(Box()->activeSelf());
    EXPECT_EQ(host->ShownDialogs(), Strings{"bonusFirstBox"});
    EXPECT_EQ(host->ShownPages(), Strings{"containMainGame"}) << "no results before the bonus is closed";
    EXPECT_EQ(Modules::totalCoin, 5100);
    EXPECT_EQ(Modules::listSkisUnlock, (Strings{"001", "002"}));
    EXPECT_EQ(Modules::bonusFirst, 1);
    // The bonus box gets the same time to open as the offer does in Crash before its button is
    // tapped.
    Wait(0.4f);
    Tap(Ui("Dialogs/bonusFirstBox/Panel/ButtonBonus"));
    Wait(0.4f);
    EXPECT_EQ(host->ShownPages(), Strings{"containAchievement"});

    // The next run that ends through the offer goes straight to the results.
    Relaunch();
    // StartRuns is not used after the relaunch: it would write bonusFirst itself and hide whether
    // the flag was kept.
    ASSERT_TRUE(host->RunUntilScene("MainGame", 10.0f, kDt));
    Wait(0.7f);
    EXPECT_EQ(Modules::bonusFirst, 1) << "the bonus is remembered across launches";
    EXPECT_EQ(Modules::totalCoin, 5100);
    Crash();
    TapOutside();  // ends the offer at once
    EXPECT_FALSE(Box()->activeSelf());
    EXPECT_EQ(host->ShownDialogs(), Strings{});
    EXPECT_EQ(host->ShownPages(), Strings{"containAchievement"});
    EXPECT_EQ(Modules::totalCoin, 5100);

    // The back key declines as well.
    Modules::containAchievement->SetActive(false);
    // The results page was hidden by hand just before, so finding it shown at the end proves that
    // the back key ended this run, and not that the page was left from the last one.
    Crash();
    PressKey(engine::KeyCode::Escape);
    EXPECT_FALSE(Box()->activeSelf());
    EXPECT_TRUE(Modules::containAchievement->activeSelf()) << "the run ended";
}

TEST_F(SaveMeDialog, FallingOutOfTheWorldEndsTheRunWithoutTheOffer) {
    StartRuns(10, 0);
    Modules::statusGame = StatusGame::play;
    // Both counts start at 1 so that an offer would leave a trace: one that runs out returns
    // chances to 0.
    Modules::chance = 1;
    Modules::chances = 1;
    Step();
    Modules::mainCharacter->transform()->SetPosition({0.0f, -500.0f, 0.0f});
    // Longer than the three seconds in which an offer follows a catch, so a late one would be
    // noticed too.
    Wait(4.0f);
    EXPECT_FALSE(Box()->activeSelf());
    EXPECT_EQ(host->ShownPages(), Strings{"containAchievement"});
    EXPECT_EQ(Modules::chance, 1);
    EXPECT_EQ(Modules::chances, 1);
    EXPECT_EQ(Modules::bonusFirst, 0) << "no first-crash bonus without the offer";
}

// The main scene's chaser, with its model and clips: the catch plays its catch clip, and the
// offer follows three seconds later.
TEST_F(SaveMeDialog, TheSceneChaserPlaysItsCatchClipAndTheOfferFollows) {
    StartRuns(10, 1);
    EnemyController* chaser = EnemyController::Instance.get();
    ASSERT_NE(chaser, nullptr);
    ASSERT_NE(chaser->aniEnemy.get(), nullptr);
    EXPECT_EQ(chaser->aniEnemy->clipName(), chaser->aniIdleStart) << "idle on the main page";
    Modules::statusGame = StatusGame::play;
    Step();
    // The catch is reported straight to the hero's contact handler, so no real obstacle has to be
    // met; the chaser's clip and the delayed offer both follow from this one call.
    Modules::mainCharacter->GetComponent<HeroContacts>()->ColliderWithBarrier(TypeFalling::policeCatch);
    Wait(0.2f);
    EXPECT_EQ(chaser->aniEnemy->clipName(), chaser->aniAttack);
    EXPECT_FLOAT_EQ(chaser->transform()->position().z, chaser->pointZNear);
    // Together with the 0.2 above this makes 3.2 seconds, just past the three after which the
    // offer opens.
    Wait(3.0f);
    EXPECT_TRUE(Box()->activeSelf());
}

TEST_F(SaveMeDialog, TheKeyShortageDialogContinuesWithKeysOrEndsThroughTheBonus) {
    StartRuns(5, 0);
    Modules::totalCoin = 0;
    Modules::coinPlayer = 0;
    engine::GameObject* shortage = Ui("Dialogs/mesNotEnoughKey");
    // The paying case comes first and takes one key, 5 to 4. The failing one ends the run and
    // gives the bonus, so the coins checked after the loop come from the second pass alone.
    for (bool enoughKeys : {true, false}) {
        SCOPED_TRACE(enoughKeys);
        Modules::totalKey = enoughKeys ? 5 : 0;
        // Set again in each pass, because the successful apply of the first one puts the game back
        // into play.
        Modules::statusGame = StatusGame::over;
        shortage->SetActive(true);
        shortage->GetComponent<MessageBuyKeys>()->StartShowMessage();
        Wait(0.3f);
        Tap(Ui("Dialogs/mesNotEnoughKey/Panel/ButtonApply"));
        EXPECT_FALSE(shortage->activeSelf());
        EXPECT_EQ(Modules::statusGame, enoughKeys ? StatusGame::play : StatusGame::over);
        EXPECT_EQ(Modules::totalKey, enoughKeys ? 4 : 0);
    }
    EXPECT_EQ(Modules::totalCoin, 5000) << "the failed apply ended the first run through the bonus";
    EXPECT_TRUE(Ui("Dialogs/bonusFirstBox")->activeSelf());
}

}  // namespace
}  // namespace Korvane::Dashvale
