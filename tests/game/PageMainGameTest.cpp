/*
 * Plays the game's main scene through taps, keys and stepped frames, and checks the way from menu
 * through start to play and back. The tests put item counts, mission and challenge data or the
 * hero code into the shared Modules fields, begin a run, step until Modules::statusGame changes,
 * and then read the scene objects back. The fixture's helpers follow that order: one waits for
 * start, the next steps on to play, and a third joins both after filling the inventory. Since the
 * Modules fields are shared, what a test leaves in them can reach the next one.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "content/scenes/GameFixture.h"
#include "content/scenes/TrackStage.h"
#include "engine/anim/AnimationPlayer.h"
#include "engine/anim/Animator.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ButtonItemBuy.h"
#include "game/HeroController.h"
#include "game/ModulesItems.h"
#include "game/PageMainGame.h"
#include "meta/Modules.h"

namespace Korvane::Dashvale {
namespace {

class PageMainGameRun : public scenetest::GameFixture {
  protected:
    glm::vec3 HeroPoint() const { return Modules::mainCharacter->transform()->position(); }
    engine::GameObject* Menu() { return Ui("Pages/containMainGame/MenuLayer"); }
    engine::GameObject* Hud() { return Ui("Pages/containMainGame/containUIPlay"); }
    // Steps until the page's animation reaches its event and the flow is in `start`.
    void WaitForStart() {
        // The bound of 120 frames keeps a flow that never leaves the menu from hanging the test.
        // The ASSERT below returns from this helper only, so a caller goes on after a failure.
        for (int frame = 0; Modules::statusGame == StatusGame::menu && frame < 120; ++frame) Step();
        ASSERT_EQ(Modules::statusGame, StatusGame::start);
    }
    // Steps until the flow leaves `start`; the hero's path on the way.
    std::vector<glm::vec3> StepThroughStart() {
        std::vector<glm::vec3> path;
        // The loop ends on play alone, so it may also be entered while the status is still menu;
        // the path then holds those frames too. An ASSERT cannot be used in a function that
        // returns a value, hence the EXPECT followed by a break at 600 frames.
        for (int frame = 0; Modules::statusGame != StatusGame::play; ++frame) {
            EXPECT_LT(frame, 600) << "the start animation never ended";
            if (frame >= 600) break;
            // The position is taken before the step, so the path begins with the pose found on
            // entry and lacks the pose of the frame that reached play. Callers read HeroPoint()
            // afterwards for that one.
            path.push_back(HeroPoint());
            Step();
        }
        return path;
    }
    // A run in play with these items in the inventory.
    void StartRunWith(int headStarts, int boosters) {
        // The values go in before the key press, so the run that it starts already finds them.
        Modules::gameGuide = "NO";
        Modules::totalHeadStart = headStarts;
        Modules::totalScoreBooster = boosters;
        PressKey(engine::KeyCode::Return);
        WaitForStart();
        StepThroughStart();
    }
    engine::GameObject* ItemButtons() { return Ui("Pages/containMainGame/containUIPlay/containButtonBuy"); }
    // The shown item buttons: name and position.
    std::vector<std::pair<std::string, glm::vec2>> ShownItems() {
        std::vector<std::pair<std::string, glm::vec2>> shown;
        // A child marked for destruction can still be in the list, so without that check a button
        // being replaced could be counted beside its successor. The result keeps the order of the
        // children, which the comparisons rely on.
        for (const auto& child : ItemButtons()->children())
            if (child->activeSelf() && !child->IsMarkedForDestroy())
                shown.emplace_back(child->name,
                                   child->GetComponent<engine::RectTransform>()->anchoredPosition);
        return shown;
    }
    static std::string Label(engine::GameObject* object, const char* child) {
        return object->FindChild(child)->GetComponent<engine::Text>()->text;
    }
};

using Items = std::vector<std::pair<std::string, glm::vec2>>;

TEST_F(PageMainGameRun, TheRunOffersOneButtonPerOwnedItemStackedFromTheBottom) {
    struct Case {
        int headStarts, boosters;
        Items shown;
    };
    // The bottom place belongs to the first item owned, not to a fixed kind: a booster alone sits
    // at 0, but with one head start and two boosters it moves up by one kItemButtonSpacing.
    const Case cases[] = {
        {2, 0, {{"headStart", {0.0f, 0.0f}}}},
        {0, 3, {{"scoreBooster", {0.0f, 0.0f}}}},
        {1, 2, {{"headStart", {0.0f, 0.0f}}, {"scoreBooster", {0.0f, PageMainGame::kItemButtonSpacing}}}},
        {0, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.headStarts) + " head starts, " + std::to_string(c.boosters) +
                     " boosters");
        // There is no host before the first case, so that one launches; the later cases start the
        // game again, so that no buttons are left over from the case before.
        if (host)
            Relaunch();
        else
            Launch();
        ASSERT_TRUE(host->RunUntilScene("MainGame", 10.0f, kDt));
        Wait(0.7f);
        StartRunWith(c.headStarts, c.boosters);
        EXPECT_EQ(ShownItems(), c.shown);
        // Each label must show its own item's count: for the case of 1 and 2, "1" on headStart and
        // "2" on scoreBooster.
        for (const auto& [name, at] : c.shown)
            EXPECT_EQ(Label(ItemButtons()->FindChild(name), "Number"),
                      std::to_string(name == "headStart" ? c.headStarts : c.boosters));
    }
    // A reward during the run: the buttons are made again through the page's named call.
    Modules::totalHeadStart = 1;
    Modules::totalScoreBooster = 4;
    // The method is found by its name as a string, so the compiler would not notice a rename; this
    // check does. The last case above ended without buttons, so both buttons expected below must
    // come from this call.
    ASSERT_TRUE(Modules::pageMainGame->HasMethod("ReCreateButtonItemBuys"));
    Modules::pageMainGame->CallMethod("ReCreateButtonItemBuys");
    Step();
    EXPECT_EQ(ShownItems(), (Items{{"headStart", {0.0f, 0.0f}},
                                   {"scoreBooster", {0.0f, PageMainGame::kItemButtonSpacing}}}));
    EXPECT_EQ(Label(ItemButtons()->FindChild("scoreBooster"), "Number"), "4");
}

TEST_F(PageMainGameRun, TheHeadStartWaitsForTheHoverbikeThenSpendsOneAndClosesAtZero) {
    LaunchToMenu();
    StartRunWith(2, 0);
    engine::GameObject* button = ItemButtons()->FindChild("headStart");
    ASSERT_NE(button, nullptr);

    ModulesItems::SetAllowHoverbike(false);
    EXPECT_TRUE(button->FindChild("IconLock")->activeSelf());
    // Calling the handler directly, not tapping, shows that ClickButton itself refuses while the
    // lock is on, whatever the button lets through.
    button->GetComponent<ButtonItemBuy>()->ClickButton();
    EXPECT_EQ(Modules::totalHeadStart, 2) << "not while the hoverbike is not allowed";
    EXPECT_FALSE(Modules::useCable);

    ModulesItems::SetAllowHoverbike(true);
    EXPECT_FALSE(button->FindChild("IconLock")->activeSelf());
    Wait(0.3f);  // the button's pop
    Tap(button);
    EXPECT_EQ(Modules::totalHeadStart, 1);
    EXPECT_EQ(Label(button, "Number"), "1");
    EXPECT_TRUE(Modules::useCable) << "the head start rides the hoverbike";
    EXPECT_TRUE(button->activeSelf());

    // Allowed once more by hand, so that the second use does not depend on what the first one did
    // to the permission.
    ModulesItems::SetAllowHoverbike(true);
    button->GetComponent<ButtonItemBuy>()->ClickButton();
    EXPECT_EQ(Modules::totalHeadStart, 0);
    // The count reaches zero at once, but the button takes a moment to close, so its state is read
    // only after this wait.
    Wait(0.4f);
    EXPECT_FALSE(button->activeSelf()) << "the empty button closes";

    Relaunch();
    ASSERT_TRUE(host->RunUntilScene("MainGame", 10.0f, kDt));
    EXPECT_EQ(Modules::totalHeadStart, 0) << "each use was saved";
}

TEST_F(PageMainGameRun, AKeyRewardOnTheMenuFloatsPlusNByTheCounterThenCountsIt) {
    LaunchToMenu();
    engine::GameObject* counter = Ui("Pages/containMainGame/MenuLayer/KeyCounter");
    // The expectations are relative to the count found here, so the test works with any number of
    // keys at launch.
    const int before = Modules::totalKey;
    EXPECT_EQ(Label(counter, "Count"), std::to_string(before));
    // Only the field changes and nothing is called on the page, so the page has to notice the
    // reward by itself while frames pass.
    Modules::totalKey += 3;
    std::string floated;
    // The effect is short, so every frame is searched until a text turns up. The limit lies just
    // above 2 s to leave room for the last frame.
    for (float t = 0.0f; t < 2.05f && floated.empty(); t += kDt) {
        Step();
        for (const auto& child : counter->children())
            if (engine::GameObject* plus = child->FindChild("TextXPoint"); plus && child->activeSelf())
                floated = plus->GetComponent<engine::Text>()->text;
    }
    EXPECT_EQ(floated, "+3") << "within 2 s of the reward";
    EXPECT_EQ(Label(counter, "Count"), std::to_string(before)) << "the count follows the effect";
    Wait(0.5f);
    EXPECT_EQ(Label(counter, "Count"), std::to_string(before + 3));
    for (const auto& child : counter->children())
        EXPECT_FALSE(child->FindChild("TextXPoint") && child->activeSelf()) << "the effect went";
}

TEST_F(PageMainGameRun, TapToPlayRunsTheStartAnimationAndPlaysFromTheStartPoint) {
    LaunchToMenu();
    Modules::gameGuide = "NO";
    const glm::vec3 start(0.0f, Modules::pointHeroTerrain, 0.0f);
    EXPECT_TRUE(Menu()->activeSelf());
    EXPECT_FALSE(Hud()->activeSelf());

    Tap(Ui("Pages/containMainGame/MenuLayer/ButtonTapToPlay"));
    EXPECT_FALSE(Menu()->activeSelf()) << "the menu goes with the tap";
    WaitForStart();
    EXPECT_FALSE(Hud()->activeSelf()) << "the HUD waits for the end of the animation";
    auto* camera = host->world().activeScene().FindRoot("Main Camera")->GetComponent<engine::Animator>();
    // Either animation will do, so the test does not depend on the exact frame at which the camera
    // passes from one to the other.
    EXPECT_TRUE(camera->IsName("CameraMenuStart") || camera->IsName("CameraMenuRun"));

    const std::vector<glm::vec3> path = StepThroughStart();
    // front() needs at least one point and the loop below compares neighbours, so a path of fewer
    // than two points would prove nothing.
    ASSERT_GE(path.size(), 2u);
    EXPECT_NEAR(path.front().z, TrackStage::kPointShowHero.z, 0.2f) << "the hero is shown ahead first";
    // Two rules hold for each pair of frames: the hero moves no farther than kApproachSpeed allows
    // in one kDt, and its distance to the start point never grows. A jump to the start point would
    // break the first, a detour or overshoot the second. The 1e-4 allows for float rounding.
    for (size_t i = 1; i < path.size(); ++i) {
        const float step = glm::length(path[i] - path[i - 1]);
        EXPECT_LE(step, PageMainGame::kApproachSpeed * kDt + 1e-4f) << "frame " << i;
        EXPECT_LE(glm::length(path[i] - start), glm::length(path[i - 1] - start) + 1e-4f) << "frame " << i;
    }
    EXPECT_NEAR(glm::length(HeroPoint() - start), 0.0f, 1e-3f);
    EXPECT_TRUE(Hud()->activeSelf());
    EXPECT_EQ(Modules::statusGame, StatusGame::play);
}

TEST_F(PageMainGameRun, ASecondTapOrReturnDuringTheStartDoesNotStartAgain) {
    LaunchToMenu();
    Modules::gameGuide = "NO";
    PressKey(engine::KeyCode::Return);
    WaitForStart();
    // Lets the start get under way, so that beginning again would show in the hero's position.
    Wait(0.15f);
    const glm::vec3 midway = HeroPoint();
    PressKey(engine::KeyCode::Return);
    // The approach goes on while the key is handled, so up to two frames of movement are allowed;
    // anything more counts as being sent back.
    EXPECT_NEAR(glm::length(HeroPoint() - midway), 0.0f, 2.0f * PageMainGame::kApproachSpeed * kDt + 1e-4f)
        << "the hero was not sent back to its first pose";
    StepThroughStart();
    EXPECT_EQ(Modules::statusGame, StatusGame::play);
}

TEST_F(PageMainGameRun, HomeFromThePauseBringsBackTheMenuLayerAndANewRunStarts) {
    LaunchToMenu();
    Modules::gameGuide = "NO";
    PressKey(engine::KeyCode::Return);
    // Called without WaitForStart: the helper steps through the remaining menu frames as well.
    StepThroughStart();
    Wait(0.5f);
    PressKey(engine::KeyCode::Escape);
    Wait(0.3f);
    Tap(Ui("Dialogs/mesPauseGame/Panel/ButtonHome"));
    EXPECT_EQ(Modules::statusGame, StatusGame::menu);
    EXPECT_TRUE(Menu()->activeSelf());
    EXPECT_FALSE(Hud()->activeSelf());
    EXPECT_EQ(Modules::textCoinPlay->text, "0");

    // The first run began with the key and this one begins with a tap, so the button has to work
    // again once the menu layer is back.
    Tap(Ui("Pages/containMainGame/MenuLayer/ButtonTapToPlay"));
    StepThroughStart();
    EXPECT_EQ(Modules::statusGame, StatusGame::play);
    EXPECT_TRUE(Hud()->activeSelf());
}

TEST_F(PageMainGameRun, AnActiveChallengeIsRemindedForTwoSecondsAtTheRunStart) {
    LaunchToMenu();
    // With missions left in place, their panel could show too, and the check that it stays hidden
    // would say nothing about the challenge.
    Modules::dataMissionsUse.clear();
    Modules::dataChallengeUse = "a;b;RUN;1;2,5";
    StartRunWith(0, 0);
    engine::GameObject* challenge = Modules::panelChallenge.get();
    ASSERT_NE(challenge, nullptr);
    EXPECT_TRUE(challenge->activeSelf());
    EXPECT_FALSE(Modules::panelMissions->activeSelf()) << "no mission is active";
    // The two waits bracket the moment of closing: the panel must still show 0.2 s before
    // kChallengeReminderSeconds and be gone 0.2 s after it.
    Wait(PageMainGame::kChallengeReminderSeconds - 0.2f);
    EXPECT_TRUE(challenge->activeSelf());
    Wait(0.4f);
    EXPECT_FALSE(challenge->activeSelf());
    Modules::dataChallengeUse.clear();
}

TEST_F(PageMainGameRun, TheMenuShowsTheChosenHeroOnItsBoardTheChaserAndTheParkedCarUntilTheRunIsUnderWay) {
    // The next game's scene builds its hero from the code left here.
    struct Restore {
        // A destructor does this because a failing ASSERT leaves the test body early and would
        // skip an assignment at its end.
        ~Restore() { Modules::codeHeroUse = "001"; }
    } restore;
    LaunchToMenu();
    Modules::codeHeroUse = "003";
    Modules::pageMainGame->gameObject()->GetComponent<PageMainGame>()->ResetGame();
    // Destroyed objects go at the end of a frame, so without this step the old model could still
    // be counted below.
    Step();
    auto* hero = Modules::mainCharacter->GetComponent<HeroController>();
    auto* page = Modules::pageMainGame->gameObject()->GetComponent<PageMainGame>();
    EXPECT_EQ(hero->idHero, "003");
    ASSERT_NE(hero->aniHero.get(), nullptr);
    EXPECT_TRUE(hero->aniHero->IsPlaying(hero->aniActionMenu));
    EXPECT_EQ(hero->gameObject()->GetComponentsInChildren<engine::AnimationPlayer>(true).size(), 1u)
        << "one model, the old one gone";
    engine::GameObject* board = ModulesItems::FindDeep(hero->transform(), "Skis");
    ASSERT_NE(board, nullptr) << "the hero stands on its board";
    // The search above covers everything under the hero; this one starts at the current model, so
    // a board hanging elsewhere does not pass.
    EXPECT_NE(ModulesItems::FindDeep(hero->aniHero->transform(), "Skis"), nullptr) << "on the new model";
    ASSERT_NE(page->carPolice.get(), nullptr);
    EXPECT_TRUE(page->carPolice->activeInHierarchy());
    const glm::vec3 ground(0.0f, Modules::pointHeroTerrain, 0.0f);
    // The page's points are offsets from the ground, so the terrain height is added before
    // comparing; the chaser is checked in the same way.
    EXPECT_NEAR(glm::length(page->carPolice->transform()->position() - (page->pointPoliceCar + ground)), 0.0f,
                1e-3f);
    ASSERT_NE(page->createEnemyLeft.get(), nullptr);
    EXPECT_NEAR(
        glm::length(page->createEnemyLeft->transform()->position() - (page->pointStartEnemyLeft + ground)),
        0.0f, 1e-3f);

    Modules::gameGuide = "NO";
    PressKey(engine::KeyCode::Return);
    WaitForStart();
    EXPECT_EQ(ModulesItems::FindDeep(hero->transform(), "Skis"), nullptr) << "the board goes at the start";
    StepThroughStart();
    EXPECT_TRUE(page->carPolice->activeSelf());
    // The delay runs from the start, but this wait begins only at play, so it surely covers what
    // is left of the delay.
    Wait(PageMainGame::kHideCarSeconds);
    EXPECT_FALSE(page->carPolice->activeSelf()) << "the car is hidden 5 s into the start";
}

}  // namespace
}  // namespace Korvane::Dashvale
