#include <gtest/gtest.h>

#include <string>

#include "GameFixture.h"
#include "ShotFixture.h"
#include "content/scenes/HeroSpot.h"
#include "content/scenes/ResultsHero.h"
#include "engine/anim/AnimationPlayer.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "meta/Modules.h"
#include "meta/PageAchievement.h"
#include "meta/PageHighScore.h"

namespace Korvane::Dashvale {
namespace {

void EndRun(float best, float score, int boxes) {
    Modules::totalScore = best;
    Modules::totalMysteryBox = boxes;
    Modules::statusGame = StatusGame::over;
    Modules::scorePlayer = score;
    Modules::coinPlayer = 40;
    Modules::HandleGameOver();
}

std::string ClipOf(const engine::GameObject* model) {
    const auto* player = model ? model->GetComponent<engine::AnimationPlayer>() : nullptr;
    return player && player->isPlaying() ? player->clipName() : std::string("<none>");
}

// The characters on the record and results pages, in the real game.
class PageHeroes : public scenetest::GameFixture {
  protected:
    PageHighScore* Record() {
        return Modules::containHighScore->FindChild("MainCamera")->GetComponent<PageHighScore>();
    }
    ResultsHero* Results() { return Modules::containAchievement->GetComponent<ResultsHero>(); }
    static engine::GameObject* Stage(engine::GameObject* container) {
        HeroSpot* spot = container->GetComponent<HeroSpot>();
        return spot ? spot->stage.get() : nullptr;
    }
};

// The chosen character walks from its starting point to its place at its pace and plays its
// menu action; its stage shows only while the page does, and each opening makes a fresh copy.
TEST_F(PageHeroes, TheRecordPageWalksTheChosenCharacterInAndHidesItsStageWithThePage) {
    LaunchToMenu();
    Modules::codeHeroUse = "003";
    EndRun(1000.0f, 2000.0f, 0);
    PageHighScore* page = Record();
    ASSERT_TRUE(Modules::containHighScore->activeSelf());
    engine::GameObject* hero = page->myHero.get();
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->name, "Hero003");
    EXPECT_EQ(ClipOf(hero), "ActionMenu");
    ASSERT_TRUE(Stage(Modules::containHighScore.get())->activeSelf());
    const float walk = glm::length(page->pointShowHero - page->pointBeginHero);
    EXPECT_GT(walk, 1.0f);
    Wait(0.5f);
    const float left = glm::length(page->pointShowHero - hero->transform()->localPosition());
    EXPECT_NEAR(walk - left, page->speedMove * 0.5f, page->speedMove * 2.0f * kDt) << "at its pace";
    Wait(walk / page->speedMove);
    EXPECT_EQ(hero->transform()->localPosition(), page->pointShowHero);

    Tap(Ui("Pages/containHighScore/ButtonTapToContinue"));
    EXPECT_FALSE(Stage(Modules::containHighScore.get())->activeSelf()) << "the stage leaves with its page";
    EXPECT_TRUE(Stage(Modules::containAchievement.get())->activeSelf());

    Modules::containAchievement->SetActive(false);
    Modules::containMainGame->SetActive(true);
    EndRun(2000.0f, 3000.0f, 0);
    EXPECT_EQ(page->myHero.get()->transform()->localPosition(), page->pointBeginHero) << "a fresh walk";
    Step();
    EXPECT_EQ(
        Stage(Modules::containHighScore.get())->GetComponentsInChildren<engine::AnimationPlayer>().size(), 1u)
        << "the last opening's copy is gone";
}

// After a run the character is dazed; opened from the menu it idles. Either way it is the one
// in use, at its place and scale, facing the viewer, and the only one on the stage.
TEST_F(PageHeroes, TheResultsPageShowsTheCharacterInUseDazedAfterARunAndIdleFromTheMenu) {
    LaunchToMenu();
    Modules::codeHeroUse = "002";
    EndRun(5000.0f, 100.0f, 0);  // no record: the results at once
    ASSERT_TRUE(Modules::containAchievement->activeSelf());
    ResultsHero* results = Results();
    ASSERT_NE(results, nullptr);
    engine::GameObject* dazed = results->mainCharacter.get();
    ASSERT_NE(dazed, nullptr);
    EXPECT_EQ(dazed->name, "Hero002");
    EXPECT_EQ(ClipOf(dazed), "IdelStun");
    EXPECT_EQ(dazed->transform()->localPosition(), results->pointShowHero);
    EXPECT_EQ(dazed->transform()->localScale(), glm::vec3(results->scaleShowHero));
    EXPECT_NEAR(dazed->transform()->localEulerAngles().y, 180.0f, 0.01f);

    // From the menu (the rank button's way in): the totals, and the idle loop.
    Tap(Ui("Pages/containAchievement/BottomBar/ButtonHome"));
    Modules::codeHeroUse = "001";
    Modules::containMainGame->SetActive(false);
    Modules::containAchievement->SetActive(true);
    Modules::containAchievement->FindChild("MainCamera")->GetComponent<PageAchievement>()->CallStart();
    Step();
    engine::GameObject* idle = results->mainCharacter.get();
    ASSERT_NE(idle, nullptr);
    EXPECT_EQ(idle->name, "Hero001");
    EXPECT_EQ(ClipOf(idle), "IdleMenu");
    EXPECT_EQ(
        Stage(Modules::containAchievement.get())->GetComponentsInChildren<engine::AnimationPlayer>().size(),
        1u);
}

// Both pages drawn, with the character looked at: the record page once the walk is done, the
// results page after a run. The character's place must hold colours other than the backdrop's.
class PageHeroShots : public scenetest::ShotFixture {
  protected:
    int Figure(const char* container) {
        engine::GameObject* spot = Ui(std::string("Pages/") + container + "/HeroSpot");
        if (!spot) return 0;
        const glm::vec4 r = spot->GetComponent<engine::RectTransform>()->screenRect();
        return Ink(r, At(static_cast<int>(r.x) + 1, static_cast<int>(r.y + r.w) - 2));
    }
};

TEST_F(PageHeroShots, TheRecordPageAndTheResultsPageWithTheirCharacter) {
    LaunchToMenu();
    Modules::codeHeroUse = "002";
    EndRun(900.0f, 48210.0f, 0);
    Wait(2.5f);
    Shoot("new-record-hero");
    EXPECT_GT(Figure("containHighScore"), 400) << "the character stands under the score";
    Tap(Ui("Pages/containHighScore/ButtonTapToContinue"));
    Wait(2.0f);
    Shoot("results-hero");
    EXPECT_GT(Figure("containAchievement"), 150) << "the character stands above the summary";
}

}  // namespace
}  // namespace Korvane::Dashvale
