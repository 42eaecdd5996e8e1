/*
 * Runs the real loading, menu and main scenes and checks the pool of high coins and items that
 * HighItemsController::Instance() holds. After loading, the pooled objects must exist but be
 * switched off. While Modules::useRocket is set, coins appear at one fixed height and newly placed
 * track segments keep their short barriers and low items hidden. Clearing the flag must empty the
 * sky again. The tests and the game talk through shared Modules state, so a flag set by a test
 * acts on the steps that follow it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "content/scenes/AerialPool.h"
#include "content/scenes/GameFixture.h"
#include "engine/core/Transform.h"
#include "game/BarrierController.h"
#include "game/HeroContacts.h"
#include "game/HighItemsController.h"
#include "game/ItemInformation.h"
#include "game/PlayParticle.h"
#include "game/TerrainController.h"
#include "game/TerrainInformation.h"

namespace Korvane::Dashvale {
namespace {

class AerialPoolScene : public scenetest::GameFixture {
  protected:
    // The flag is shared state that a test can leave set when a fatal assertion returns early, so
    // it is cleared here before the base teardown.
    void TearDown() override {
        Modules::useRocket = false;
        GameFixture::TearDown();
    }
    // A fatal assertion only returns from the function it is in, so callers must check
    // HasFatalFailure() again after this call.
    void StartRun() {
        LaunchToRun();
        if (HasFatalFailure()) return;
    }
    TerrainController* Track() const {
        engine::GameObject* camera = host->world().activeScene().FindRoot("Main Camera");
        return camera ? camera->GetComponent<TerrainController>() : nullptr;
    }
    // Copies the pointers out, so the result keeps the old line-up while the track goes on
    // changing its own list.
    static std::vector<engine::GameObject*> Placed(const std::vector<engine::Ref<engine::GameObject>>& refs) {
        std::vector<engine::GameObject*> out;
        for (const auto& r : refs) out.push_back(r.get());
        return out;
    }
};

// The loading scene fills the pool that outlives it: aerial coins and power-ups, idle effects,
// and the models the mission and letter pick-ups copy.
TEST_F(AerialPoolScene, TheLoadingSceneFillsThePoolThatTheMainSceneUses) {
    LaunchToMenu();
    HighItemsController* pool = HighItemsController::Instance();
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(pool->listCoins.size(), static_cast<size_t>(AerialPool::kCoins));
    EXPECT_GE(pool->listItems.size(), 10u);
    for (const auto* list : {&pool->listCoins, &pool->listItems})
        for (const auto& o : *list) {
            ASSERT_TRUE(o);
            EXPECT_FALSE(o->activeSelf());
            EXPECT_TRUE(o->GetComponent<ItemInformation>()->heightItem);
        }
    // The emptiness check keeps the inner loop from passing with nothing to look at, and makes
    // front() below valid.
    for (const auto* list : {&pool->listParCoins, &pool->listParEatCoins, &pool->listParEatItems}) {
        ASSERT_FALSE(list->empty());
        for (const auto& o : *list) EXPECT_FALSE(o->GetComponent<PlayParticle>()->IsPlay());
    }
    EXPECT_TRUE(pool->listParEatCoins.front()->GetComponent<PlayParticle>()->audioPlay) << "the coin sound";

    ASSERT_EQ(Modules::listChallenge.size(), 26u);
    EXPECT_EQ(Modules::listChallenge.front().value, "A");
    EXPECT_EQ(Modules::listChallenge.back().value, "Z");
    for (const auto& letter : Modules::listChallenge) EXPECT_TRUE(letter.model) << letter.value;
    ASSERT_GE(Modules::listMissions.size(), 3u);
    for (const auto& kind : Modules::listMissions) {
        EXPECT_TRUE(kind.model);
        EXPECT_TRUE(kind.icon);
    }
}

// Setting the jetpack's flag stands in for the power-up: its flight is what the track reacts to.
TEST_F(AerialPoolScene, AJetpackFlightFillsTheSkyAndKeepsShortObstaclesAndGroundPickUpsOff) {
    StartRun();
    if (HasFatalFailure()) return;
    TerrainController* track = Track();
    ASSERT_NE(track, nullptr);
    // Segments placed before the flight may still show barriers and ground items, so they are
    // remembered and left out of the check. These pointers are only compared, never dereferenced.
    const std::vector<engine::GameObject*> before = Placed(track->listShowTerrain);
    Modules::useRocket = true;
    Wait(8.0f);

    HighItemsController* pool = HighItemsController::Instance();
    ASSERT_NE(pool, nullptr);
    int inSky = 0;
    for (const auto& coin : pool->listCoins) {
        if (!coin->activeSelf()) continue;
        ++inSky;
        EXPECT_FLOAT_EQ(coin->transform()->position().y, pool->heighItems);
        EXPECT_LE(coin->transform()->position().z, pool->farMaxItems);
    }
    // Without a minimum, the loop above would also pass with no coin shown.
    EXPECT_GE(inSky, 8);

    int checkedSegments = 0, hiddenShort = 0;
    for (engine::GameObject* segment : Placed(track->listShowTerrain)) {
        if (std::find(before.begin(), before.end(), segment) != before.end()) continue;
        auto* info = segment->GetComponent<TerrainInformation>();
        if (info->startReset) continue;  // still being reset
        ++checkedSegments;
        for (const auto& object : info->listDisplays) {
            // A length of exactly 3 still counts as short and must be hidden; a barrier of 3.5 is
            // not judged at all.
            if (auto* barrier = object->GetComponent<BarrierController>();
                barrier && barrier->lengthBarrier <= 3.0f) {
                EXPECT_FALSE(object->activeSelf()) << segment->name << "/" << object->name;
                ++hiddenShort;
            }
            if (auto* item = object->GetComponent<ItemInformation>(); item && !item->heightItem) {
                EXPECT_FALSE(object->activeSelf()) << segment->name << "/" << object->name;
            }
        }
    }
    // Both counters guard against an empty pass: enough new segments must have been examined, with
    // at least one short barrier among them.
    EXPECT_GE(checkedSegments, 2);
    EXPECT_GT(hiddenShort, 0) << "the segments placed held barriers to leave out";

    Modules::useRocket = false;
    Wait(0.1f);
    for (const auto& coin : pool->listCoins)
        EXPECT_FALSE(coin->activeSelf()) << "cleared once the flight ends";
    EXPECT_TRUE(pool->lockAllItem);
}

// The real jetpack lifts the hero into the first line, which starts in the hero's lane.
TEST_F(AerialPoolScene, AJetpackFlightCollectsTheCoinsInTheSky) {
    StartRun();
    if (HasFatalFailure()) return;
    auto* contacts = Modules::mainCharacter->GetComponent<HeroContacts>();
    ASSERT_NE(contacts, nullptr);
    Modules::useSkis = true;  // a landing after the flight may meet a train
    // Coins may already have been collected on the ground, so only the gain is measured.
    const int before = Modules::coinPlayer;
    contacts->RunFunctionItem(TypeItems::jetpack, 0.0f, false);
    ASSERT_TRUE(Modules::useRocket);
    Wait(4.0f);
    EXPECT_GE(Modules::coinPlayer - before, 8) << "the line passes through the flying hero";
    Modules::useSkis = false;
}

}  // namespace
}  // namespace Korvane::Dashvale
