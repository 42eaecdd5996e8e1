/*
 * Runs the chaser behind a hero on empty ground and checks where it stands, what it copies from
 * the hero, and what a bump does to it. Modules::distanceEnemy links the parts: 2 is far, 1 is
 * close and 0 is the catch. HeroContacts lowers it on a bump, and the chaser moves to match and
 * sends it back to 2 after a while. The tests call the bump directly, so no obstacle is needed.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/EnemyController.h"
#include "game/HeroContacts.h"
#include "game/MessageSaveMe.h"
#include "hero/HeroWorld.h"
#include "meta/Modules.h"

namespace Korvane::Dashvale {
namespace {

// The chaser behind a hero on a plain, obstacle-free ground, with the continue offer in reach.
class EnemyControllerTest : public herotest::HeroWorld {
  protected:
    void SetUp() override {
        // Set before the hero world and the chaser come up, so that the run begins with the chaser
        // close.
        Modules::distanceEnemy = 1;
        herotest::HeroWorld::SetUp();
        engine::GameObject* root = engine::GameObject::Create("Enemy");
        model = engine::GameObject::Create("Model", root);
        chaser = root->AddComponent<EnemyController>();
        // The near and far points are given before the first Step, which is when the chaser starts
        // running with them.
        chaser->pointZNear = -4.0f;
        chaser->pointZFar = -25.0f;
        offerBox = engine::GameObject::Create("mesSaveMeBox");
        offerBox->AddComponent<MessageSaveMe>();
        offerBox->SetActive(false);
        Modules::mesSaveMeBox = offerBox;
        contacts = heroObject->AddComponent<HeroContacts>();
        Step();
    }
    // Rounds down to whole frames, so a wait can end up to a frame early; the tests keep clear of
    // exact limits for this reason.
    void Wait(float seconds) { Step(static_cast<int>(seconds / kFrame)); }
    float Z() const { return chaser->transform()->position().z; }

    engine::GameObject* model = nullptr;
    engine::GameObject* offerBox = nullptr;
    EnemyController* chaser = nullptr;
    HeroContacts* contacts = nullptr;
};

TEST_F(EnemyControllerTest, FarIsOutOfViewCloseIsRightBehindAndTheSecondBumpIsTheCatch) {
    EXPECT_FLOAT_EQ(Z(), chaser->pointZNear) << "a run starts with the chaser close";
    EXPECT_TRUE(model->activeSelf());
    // Changing the number alone is enough to send the chaser away; two seconds cover the whole way
    // back to −25.
    Modules::distanceEnemy = 2;
    Wait(2.0f);
    EXPECT_FLOAT_EQ(Z(), chaser->pointZFar);
    EXPECT_FALSE(model->activeSelf());

    contacts->ColliderObjectSlowSpeed();
    EXPECT_EQ(Modules::distanceEnemy, 1);
    Step();
    EXPECT_TRUE(model->activeSelf()) << "shown as it starts to close in";
    Wait(2.0f);
    EXPECT_FLOAT_EQ(Z(), chaser->pointZNear);

    // The same call as before, but from distance 1, so it leads to 0 and ends the run instead of
    // bringing the chaser closer.
    contacts->ColliderObjectSlowSpeed();
    EXPECT_EQ(Modules::distanceEnemy, 0);
    EXPECT_EQ(Modules::statusGame, StatusGame::over);
    EXPECT_EQ(hero->statusHero, StatusHero::fallC);
    Wait(2.8f);
    EXPECT_FALSE(offerBox->activeSelf());
    // 2.8 s and then 3.2 s in total put the three-second opening between two checks.
    Wait(0.4f);
    EXPECT_TRUE(offerBox->activeSelf()) << "the offer opens three seconds after the catch";
    EXPECT_TRUE(offerBox->GetComponent<MessageSaveMe>()->mesShow);
}

TEST_F(EnemyControllerTest, ABumpWithTheChaserFarBringsItCloseUntilTimeSendsItBack) {
    Modules::distanceEnemy = 2;
    Step();
    contacts->ColliderObjectSlowSpeed();
    EXPECT_EQ(Modules::distanceEnemy, 1);
    // Half a second before the limit the chaser is still close, and half a second after it is far
    // again.
    Wait(static_cast<float>(Modules::timeFarEnemy) - 0.5f);
    EXPECT_EQ(Modules::distanceEnemy, 1);
    Wait(1.0f);
    EXPECT_EQ(Modules::distanceEnemy, 2);
    EXPECT_EQ(Modules::statusGame, StatusGame::play);
}

TEST_F(EnemyControllerTest, ItRepeatsTheHerosSideMoveTenPhysicsStepsLater) {
    Wait(0.5f);
    const float before = chaser->pointNewEnemy.x;
    glm::vec3 at = heroObject->transform()->position();
    const float lane = at.x + 5.0f;
    heroObject->transform()->SetPosition({lane, at.y, at.z});
    Wait(0.1f);  // five or six steps: not yet
    EXPECT_FLOAT_EQ(chaser->pointNewEnemy.x, before);
    Wait(0.3f);
    // The target is the hero's place less the chaser's own offset, and it must match closely. The
    // body glides towards that target, so it is given a wider margin.
    EXPECT_NEAR(chaser->pointNewEnemy.x, lane - chaser->detalPoint.x, 0.01f);
    EXPECT_NEAR(chaser->transform()->position().x, chaser->pointNewEnemy.x, 0.5f) << "and the body follows";
}

TEST_F(EnemyControllerTest, NothingIsRecordedWhilePausedAndTheRecordNeverOutgrowsTheDelay) {
    Wait(0.5f);
    // After half a second the record has filled up and stays one entry short of the delay, as old
    // entries leave when new ones come in.
    EXPECT_EQ(static_cast<int>(chaser->stepHero.size()), chaser->timeDelayFollow - 1);
    Modules::statusGame = StatusGame::pause;
    const glm::vec3 held = chaser->pointNewEnemy;
    // Moves the hero sideways during the pause; a chaser that went on recording would take over
    // this jump as its new target.
    heroObject->transform()->SetPosition(heroObject->transform()->position() + glm::vec3(5.0f, 0.0f, 0.0f));
    Wait(0.5f);
    EXPECT_EQ(chaser->pointNewEnemy, held);
    // Positions and animations are kept in two parallel lists, so they must grow and shrink
    // together or a place would be paired with the wrong animation.
    EXPECT_EQ(chaser->stepHero.size(), chaser->aniHero.size());
}

}  // namespace
}  // namespace Korvane::Dashvale
