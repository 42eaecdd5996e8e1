/*
 * Plays balloon flights and bonus road runs frame by frame and checks the order of their states,
 * with the track, camera, fog and hero around them. StartRun comes first in each test, since it
 * launches the game and fills the component pointers. PickupAtHero then places a trigger,
 * StepUntil steps until a state is reached or the time is up, and the test reads what holds at
 * that moment. Modules::statusGame shows the way: it leaves play for flyScene or bonusEffect and
 * comes back, or goes to over after a crash in flight. The glass test reports its crash directly,
 * without a pick-up.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "content/models/BalloonBuilder.h"
#include "content/scenes/GameFixture.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Text.h"
#include "game/BalloonFlight.h"
#include "game/BonusRoadDown.h"
#include "game/BonusRoadRun.h"
#include "game/CameraController.h"
#include "game/ChangeHeightFog.h"
#include "game/HeroContacts.h"
#include "game/HeroController.h"
#include "game/ItemInformation.h"
#include "game/TerrainController.h"
#include "meta/AllLanguages.h"
#include "meta/Modules.h"

namespace Korvane::Dashvale {
namespace {

// The balloon and the bonus road in the real main scene: the pick-ups are taken through the
// hero's real trigger contacts, the track, camera, cover and chaser are the scene's own.
class FlightRun : public scenetest::GameFixture {
  protected:
    Korvane::Dashvale::GameHost::Options HostOptions() override {
        auto options = GameFixture::HostOptions();
        // A fixed seed keeps the run repeatable; the time limits and the crash that ends the bonus
        // road depend on what the hero meets.
        options.seed = 7;
        return options;
    }
    void StartRun() {
        LaunchToRun();
        // A fatal failure inside a helper leaves just that helper, so the failure has to be asked
        // for after the call. The tests do the same after StartRun and EnterAndRelease.
        if (HasFatalFailure()) return;
        hero = Modules::mainCharacter->GetComponent<HeroController>();
        ASSERT_NE(hero, nullptr);
        engine::GameObject* camera = host->world().activeScene().FindRoot("Main Camera");
        track = camera->GetComponent<TerrainController>();
        follow = camera->GetComponent<CameraController>();
        fog = camera->GetComponent<ChangeHeightFog>();
    }
    // A pick-up of `kind` where the hero stands, so that the hero's body enters its trigger.
    engine::GameObject* PickupAtHero(TypeItems kind) {
        // Nothing is taken yet when this returns: the contact comes with a later step, so callers
        // go on with StepUntil. The box is 2 high around a centre at 1, which covers heights 0 to
        // 2 above the hero's position.
        engine::GameObject* pickup = engine::GameObject::Create("TestPickup");
        pickup->transform()->SetPosition(Hero());
        auto* box = pickup->AddComponent<engine::BoxCollider>();
        box->isTrigger = true;
        box->size = {1.5f, 2.0f, 1.5f};
        box->center = {0.0f, 1.0f, 0.0f};
        pickup->AddComponent<ItemInformation>()->typeItem = kind;
        // The balloon alone gets its model, because the flight carries it along and the tests look
        // at it; other kinds are bare triggers.
        if (kind == TypeItems::balloon) BalloonBuilder::Build(pickup);
        return pickup;
    }
    // Tests `done` before each step, so a state already reached costs no frame, and once more
    // after the last step. As `done` runs every frame, a caller can also use it to collect values
    // on the way.
    template <class Done>
    bool StepUntil(Done done, float seconds) {
        for (float t = 0.0f; t < seconds; t += kDt) {
            if (done()) return true;
            Step();
        }
        return done();
    }
    glm::vec3 Hero() const { return hero->transform()->position(); }
    bool IsBonusTheme(int theme) const {
        const auto& bonus = track->listIndexScenesBonus;
        return std::find(bonus.begin(), bonus.end(), theme) != bonus.end();
    }
    // Counts direct children by their own active flag, which is enough to see the hero's parts
    // being hidden and shown again.
    int ShownChildren() const {
        int shown = 0;
        for (const auto& child : hero->gameObject()->children()) shown += child->activeSelf() ? 1 : 0;
        return shown;
    }
    // Keeps the run going through whatever the blind hero meets on the street.
    void Shielded() { Modules::useSkis = true; }
    // Runs the hero onto the bonus road: entry jump, cover, reversed road, release.
    void EnterAndRelease() {
        PickupAtHero(TypeItems::roadBonus);
        // The waits must keep this order. The status is still play just after the pick-up is
        // placed, so waiting for play first would succeed before the bonus road had begun.
        ASSERT_TRUE(StepUntil([] { return Modules::statusGame == StatusGame::bonusEffect; }, 0.5f));
        ASSERT_TRUE(StepUntil([&] { return hero->hideMeshBonus; }, 5.0f)) << "the cover never closed";
        ASSERT_TRUE(StepUntil([] { return Modules::statusGame == StatusGame::play; }, 30.0f))
            << "the bonus road never turned forwards";
    }

    // These belong to the scene and are not owned here; they stay null until StartRun has filled
    // them.
    HeroController* hero = nullptr;
    TerrainController* track = nullptr;
    CameraController* follow = nullptr;
    ChangeHeightFog* fog = nullptr;
};

TEST_F(FlightRun, ABalloonCarriesTheHeroOverANewSceneAndBackIntoTheRun) {
    StartRun();
    if (HasFatalFailure()) return;
    const int themeBefore = track->indexScenesNow;
    PickupAtHero(TypeItems::balloon);
    ASSERT_TRUE(StepUntil([] { return Modules::statusGame == StatusGame::flyScene; }, 0.5f));
    EXPECT_EQ(Modules::distanceEnemy, 2);
    engine::GameObject* balloon = hero->myHotAirBalloon.get();
    ASSERT_NE(balloon, nullptr);
    EXPECT_EQ(balloon->parent(), hero->gameObject());
    EXPECT_TRUE(balloon->activeSelf());
    // The balloon now moves with the hero, and with its colliders off it can't set off contacts on
    // the way.
    for (auto* collider : balloon->GetComponentsInChildren<engine::Collider>(true))
        EXPECT_FALSE(collider->enabled());
    EXPECT_EQ(follow->deltaPoint, follow->originDeltaPoint + BalloonFlight::kCameraRise);

    // The rise clip, then the drive clip and the flight.
    ASSERT_TRUE(StepUntil([&] { return hero->mesFlyBalloon; }, 5.0f));
    // `mesFlyBalloon` turns true while the hero is still rising; `isFlying` follows when he
    // reaches the flying height, so the two waits split the climb in two.
    EXPECT_EQ(hero->mesAniRunNow, TypeAniRun::balloonDriver);
    EXPECT_TRUE(fog->enabled());
    ASSERT_TRUE(StepUntil([&] { return hero->isFlying; }, 10.0f)) << "stuck at " << Hero().y;
    EXPECT_FLOAT_EQ(Hero().y, hero->balloonHeight);
    EXPECT_NE(track->indexScenesNow, themeBefore) << "the scene changes out of sight";
    EXPECT_FALSE(IsBonusTheme(track->indexScenesNow));
    EXPECT_FLOAT_EQ(engine::RenderSettings::fogEndDistance, fog->fogMinValue.y)
        << "fog at its closest up high";

    // At the top for timeFlying, then down onto the new street.
    float atTop = 0.0f;
    // Counts the time from reaching the top until the descent begins. The limit of 10 seconds
    // keeps a flight that never ends from hanging the test, and the tolerance below allows for
    // whole frames.
    while (hero->mesFlyBalloon && atTop < 10.0f) {
        Step();
        atTop += kDt;
    }
    EXPECT_NEAR(atTop, hero->timeFlying, 0.1f);
    EXPECT_TRUE(hero->checkFalling);
    // The camera offset is back as soon as the descent begins, while the fog stays on until the
    // landing.
    EXPECT_EQ(follow->deltaPoint, follow->originDeltaPoint);
    ASSERT_TRUE(StepUntil([&] { return hero->mesAniRunNow == TypeAniRun::balloonDown; }, 10.0f))
        << "no landing; the hero is at " << Hero().y;
    EXPECT_LT(Hero().y, 10.0f);
    EXPECT_NE(balloon->parent(), hero->gameObject()) << "the balloon stays on the street";
    EXPECT_FALSE(fog->enabled());
    EXPECT_FLOAT_EQ(engine::RenderSettings::fogEndDistance, fog->fogOrigin.y);

    // Waits for the flight to end in whatever way, so that a crash shows up as a wrong status in
    // the next check and not as a timeout.
    ASSERT_TRUE(StepUntil([] { return Modules::statusGame != StatusGame::flyScene; }, 5.0f));
    EXPECT_EQ(Modules::statusGame, StatusGame::play);
    // The balloon is left behind for a while after the landing, and the unsteered hero could crash
    // in that time.
    Shielded();
    // The extra 0.2 seconds leave a few frames for the removal to take effect.
    Wait(BalloonFlight::kBalloonStays + 0.2f);
    EXPECT_EQ(hero->myHotAirBalloon.get(), nullptr);
}

// A head-on crash on the way down ends the flight without its landing: nothing of it stays.
TEST_F(FlightRun, ACrashOnTheWayDownLetsGoOfTheBalloon) {
    StartRun();
    if (HasFatalFailure()) return;
    PickupAtHero(TypeItems::balloon);
    ASSERT_TRUE(StepUntil([&] { return hero->isFlying; }, 10.0f));
    // `mesFlyBalloon` drops when the descent begins, so the crash below falls between the top and
    // the landing.
    ASSERT_TRUE(StepUntil([&] { return !hero->mesFlyBalloon; }, 10.0f));
    Step();
    // Reporting the crash directly puts it at a known moment, without needing an obstacle in the
    // way.
    hero->GetComponent<HeroContacts>()->ColliderWithBarrier(TypeFalling::front);
    ASSERT_EQ(Modules::statusGame, StatusGame::over);
    // The status changes within the call, but the balloon, fog and camera are checked one frame
    // later.
    Step();
    EXPECT_EQ(hero->myHotAirBalloon.get(), nullptr);
    EXPECT_FALSE(fog->enabled());
    // In the fog pairs x is the start distance and y the end distance; the flight test checks the
    // other half.
    EXPECT_FLOAT_EQ(engine::RenderSettings::fogStartDistance, fog->fogOrigin.x);
    EXPECT_EQ(follow->deltaPoint, follow->originDeltaPoint);
}

// Entry jump, cover, the bonus theme running backwards at rising speed, the turn forwards, the
// drop onto the road; the collapsing pieces give way behind the hero; the first crash ends the
// bonus road, without the continue offer, on a new normal scene.
TEST_F(FlightRun, TheBonusRoadRunsBackThenForwardAndACrashOnItOnlyEndsIt) {
    StartRun();
    if (HasFatalFailure()) return;
    // Taken before the pick-up, to compare with once the cover has hidden the hero and the release
    // has shown him again.
    const int heroChildren = ShownChildren();
    const float speedBefore = Modules::speedGame;
    // Switched on beforehand, so that finding it off later proves the bonus road cleared it.
    Modules::useMagnet = true;
    PickupAtHero(TypeItems::roadBonus);
    ASSERT_TRUE(StepUntil([] { return Modules::statusGame == StatusGame::bonusEffect; }, 0.5f));
    EXPECT_TRUE(Modules::useBonus);
    EXPECT_FALSE(Modules::useMagnet) << "the bonus road ends every power-up";
    EXPECT_FALSE(Modules::allowUseHoverbike);
    EXPECT_EQ(hero->mesAniRunNow, TypeAniRun::runBonus);
    EXPECT_TRUE(Modules::panelBGEffectBonus->activeSelf());

    // From this moment the screen is covered, and the move to the bonus theme, the reversed track
    // and the new camera place are all checked as already done.
    ASSERT_TRUE(StepUntil([&] { return hero->hideMeshBonus; }, 5.0f));
    EXPECT_FLOAT_EQ(Hero().y, hero->jumpBonusHeight);
    EXPECT_EQ(Hero().x, 0.0f);
    EXPECT_EQ(ShownChildren(), 0);
    EXPECT_EQ(track->runFront, -1);
    EXPECT_TRUE(IsBonusTheme(track->indexScenesNow));
    EXPECT_EQ(follow->transform()->position(), BonusRoadRun::kShowPoint);
    EXPECT_TRUE(StepUntil([] { return !Modules::panelBGEffectBonus->activeSelf(); }, 1.0f))
        << "the cover opens again over the bonus road";

    float topSpeed = 0.0f;
    ASSERT_TRUE(StepUntil(
        [&] {
            // The peak is gathered during the reversed run, because the saved speed is back by the
            // time the wait ends.
            topSpeed = std::max(topSpeed, Modules::speedGame);
            return Modules::statusGame == StatusGame::play;
        },
        30.0f));
    // Steps of 0.75 from a standing start, as far as the bonus theme's length lets them go.
    EXPECT_GE(topSpeed, 1.5f);
    // 0.75 is exact in binary, so a whole number of steps leaves no remainder: 1.5 gives 0, while
    // 1.6 would leave about 0.1.
    EXPECT_FLOAT_EQ(std::fmod(topSpeed, 0.75f), 0.0f);
    EXPECT_FLOAT_EQ(Modules::speedGame, speedBefore) << "the saved speed is back";
    EXPECT_EQ(track->runFront, 1);
    EXPECT_FALSE(hero->hideMeshBonus);
    EXPECT_EQ(ShownChildren(), heroChildren);
    engine::GameObject* banner = Modules::panelTextEffectBonus.get();
    ASSERT_TRUE(banner->activeSelf());
    auto* top = banner->FindChild("TextTop")->GetComponent<engine::Text>();
    EXPECT_EQ(top->text, AllLanguages::playBonus[0]);
    EXPECT_EQ(top->color, glm::vec4(1.0f, 0.59f, 0.0f, 1.0f));
    EXPECT_EQ(banner->FindChild("TextDown")->GetComponent<engine::Text>()->text, AllLanguages::playRoad[0]);

    // Run straight on until something ends the bonus road.
    bool gaveWay = false;
    ASSERT_TRUE(StepUntil(
        [&] {
            // Looked at every frame while the pieces are still on the track: once the bonus road
            // ends, the scene changes. The |= keeps an earlier hit when later frames find none.
            for (const auto& segment : track->listShowTerrain)
                for (auto* piece : segment->GetComponentsInChildren<BonusRoadDown>())
                    gaveWay |= piece->statusRun;
            return hero->overBonusRoad;
        },
        20.0f))
        << "nothing ended the bonus road";
    // `overBonusRoad` marks the short passage out, during which the status is bonusEffect again;
    // both change back before the new scene is checked.
    EXPECT_EQ(Modules::statusGame, StatusGame::bonusEffect);
    ASSERT_TRUE(StepUntil([&] { return !hero->overBonusRoad; }, 3.0f));
    EXPECT_TRUE(gaveWay) << "the collapsing piece run over gives way";
    EXPECT_EQ(Modules::statusGame, StatusGame::play);
    EXPECT_FALSE(Modules::useBonus);
    EXPECT_TRUE(Modules::allowUseHoverbike);
    EXPECT_TRUE(Modules::runAffterDownBonus);
    EXPECT_FALSE(IsBonusTheme(track->indexScenesNow));
    // The hero is already falling when this is read, hence the wide tolerance of 1.
    EXPECT_NEAR(Hero().y, hero->jumpCableHeight, 1.0f) << "the hero drops onto the new scene from above";
    EXPECT_TRUE(hero->checkFalling);
    // Looks for a pending call, since an offer that is still waiting for its delay would not show
    // on screen yet.
    EXPECT_FALSE(hero->GetComponent<HeroContacts>()->IsInvoking("ShowBoxSaveMe"))
        << "no continue offer for a crash on the bonus road";
    EXPECT_TRUE(StepUntil([] { return !Modules::panelBGEffectBonus->activeSelf(); }, 0.6f))
        << "the cover opens on the new scene";
    EXPECT_FALSE(Modules::mesSaveMeBox->activeSelf());
    EXPECT_NE(Modules::statusGame, StatusGame::over);
}

TEST_F(FlightRun, FallingBelowTheBonusRoadEndsItAndNotTheRun) {
    StartRun();
    if (HasFatalFailure()) return;
    EnterAndRelease();
    if (HasFatalFailure()) return;
    // After the release the hero is still dropping onto the road, so the test waits for the
    // landing to make the fall below a new one.
    ASSERT_TRUE(StepUntil([&] { return !hero->checkFalling; }, 3.0f)) << "never landed on the bonus road";
    // Off the road's edge, as when a collapsing piece drops away under the hero.
    hero->transform()->SetPosition({0.0f, -6.0f, 0.0f});
    // One step is enough for the height to be noticed.
    Step();
    EXPECT_TRUE(hero->overBonusRoad);
    EXPECT_EQ(hero->mesAniRunNow, TypeAniRun::fallNormal);
    ASSERT_TRUE(StepUntil([] { return Modules::statusGame == StatusGame::play; }, 3.0f));
    EXPECT_FALSE(Modules::useBonus);
    // He was put at -6, so a height above 15 shows that he was lifted to drop in over the new
    // scene.
    EXPECT_GT(Hero().y, 15.0f);
    // The shield keeps a later street crash from raising the continue offer, so an offer within
    // these 3 seconds would come from the fall.
    Shielded();
    Wait(3.0f);
    EXPECT_FALSE(Modules::mesSaveMeBox->activeSelf());
}

TEST_F(FlightRun, TheBonusBoxGrantsOneRewardAndEndsTheBonusRoad) {
    StartRun();
    if (HasFatalFailure()) return;
    EnterAndRelease();
    if (HasFatalFailure()) return;
    // Known starting amounts make each reward recognisable: keys or boards go from 0 to 15, head
    // starts from 5 to 10, boosters from 3 to 7.
    Modules::totalKey = 0;
    Modules::totalSkis = 0;
    Modules::totalHeadStart = 5;
    Modules::totalScoreBooster = 3;
    PickupAtHero(TypeItems::boxBonus);
    ASSERT_TRUE(StepUntil([&] { return hero->overBonusRoad; }, 0.5f));
    // Which reward comes is left open, so the matches are counted, each true comparison adding 1.
    // If keys are granted, this gives 1 and the count below 3; keys granted twice would be 30 and
    // match neither.
    const int rewards = (Modules::totalKey == 15) + (Modules::totalSkis == 15) +
                        (Modules::totalHeadStart == 10) + (Modules::totalScoreBooster == 7);
    const int unchanged = (Modules::totalKey == 0) + (Modules::totalSkis == 0) +
                          (Modules::totalHeadStart == 5) + (Modules::totalScoreBooster == 3);
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(unchanged, 3) << "the head starts and boosters stop at their caps";
    EXPECT_EQ(hero->mesAniRunNow, TypeAniRun::idleMenu);
    ASSERT_TRUE(StepUntil([] { return Modules::statusGame == StatusGame::play; }, 3.0f));
    EXPECT_FALSE(Modules::useBonus);
}

TEST_F(FlightRun, TheGlassCracksOnceACrashIntoTheCameraHasPlayed) {
    StartRun();
    if (HasFatalFailure()) return;
    engine::GameObject* glass = Modules::panelCrackGlass.get();
    ASSERT_NE(glass, nullptr);
    // The call sets the hero's state at once, but the glass follows later, so it is checked hidden
    // first and then awaited.
    hero->GetComponent<HeroContacts>()->ColliderWithBarrier(TypeFalling::backScene);
    EXPECT_EQ(hero->statusHero, StatusHero::fallB);
    EXPECT_FALSE(glass->activeSelf()) << "not before the clip has ended";
    ASSERT_TRUE(StepUntil([&] { return glass->activeSelf(); }, 2.0f));
    // Being revived has to clear the glass, or the cracks would stay over the run that goes on.
    Modules::RebornGame();
    EXPECT_FALSE(glass->activeSelf());
}

}  // namespace
}  // namespace Korvane::Dashvale
