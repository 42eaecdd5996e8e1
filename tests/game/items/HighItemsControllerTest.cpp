/*
 * Runs the aerial pool in a small headless world and checks what it lays out during a flight and
 * how it hands out effects. The fixture fills the pool with inactive coins and power-ups and lets
 * one moving segment carry whatever is placed. Tests start and end a flight through the global
 * flags in Modules, advance the world frame by frame and read the result from which pool objects
 * are active and where they stand. The effect test calls the pool directly and needs no flight.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/ParticleSystem.h"
#include "game/HighItemsController.h"
#include "game/ItemInformation.h"
#include "game/PlayParticle.h"
#include "game/TerrainController.h"
#include "game/TerrainInformation.h"
#include "meta/Modules.h"

namespace Korvane::Dashvale {
namespace {

using engine::GameObject;

// A headless world with the aerial pool, one very long segment moving at the start speed as
// the real track does, and a hero standing at the origin.
class HighItemsControllerTest : public ::testing::Test {
  protected:
    // The pick-ups are built inactive and the lists filled before the first frame runs, so the
    // pool starts with its full stock idle.
    void SetUp() override {
        Modules::statusGame = StatusGame::play;
        Modules::gameGuide = "NO";
        Modules::speedGame = 0.78f;
        Modules::speedAddMoreUse = 1.0f;
        pool = GameObject::Create("PoolOthers")->AddComponent<HighItemsController>();
        Modules::poolOthers = pool->gameObject();
        for (int i = 0; i < 40; ++i)
            pool->listCoins.emplace_back(Aerial(TypeItems::coin, "Coin" + std::to_string(i)));
        for (TypeItems kind : {TypeItems::sneaker, TypeItems::magnet, TypeItems::jetpack, TypeItems::xpoint,
                               TypeItems::hoverbike})
            for (int i = 0; i < 3; ++i) pool->listItems.emplace_back(Aerial(kind, "Item"));
        GameObject* segment = GameObject::Create("Terrain");
        // A 60 second flight at about 30 units a second covers some 1800 units, so this single
        // segment outlasts each test and no change of segment disturbs the lines.
        segment->AddComponent<TerrainInformation>()->lengthTerrain = 20000.0f;
        segment->transform()->SetPosition({0.0f, 0.0f, 10000.0f});
        track = GameObject::Create("Main Camera")->AddComponent<TerrainController>();
        // Together with the start speed of 0.78 this gives the pace the coin counts rely on: 38.5
        // × 0.78 = 30.03 units a second.
        track->numEditSpeed = 38.5f;
        track->listShowTerrain.emplace_back(segment);
        Modules::mainCharacter = GameObject::Create("Hero");
        world.RunFrames(1);
    }
    // Modules outlives the fixture while the world dies with it, so the pointers into this world
    // are cleared here. The guide text and speed return to what the member initialisers read
    // before SetUp changed them.
    void TearDown() override {
        Modules::statusGame = StatusGame::menu;
        Modules::gameGuide = gameGuide;
        Modules::useRocket = Modules::useJumper = Modules::useCable = false;
        Modules::speedGame = speedGame;
        Modules::poolOthers = nullptr;
        Modules::terrainController = nullptr;
        Modules::mainCharacter = nullptr;
    }
    // Builds one idle pick-up under the pool, with its model as its sole child. It is switched off
    // last, because being inactive is what marks a pool object as free and lets Fly notice when it
    // is put out.
    GameObject* Aerial(TypeItems kind, const std::string& name) {
        GameObject* o = GameObject::Create(name, pool->gameObject());
        auto* item = o->AddComponent<ItemInformation>();
        item->typeItem = kind;
        item->heightItem = true;
        item->meshShow = GameObject::Create("Model", o);
        o->SetActive(false);
        return o;
    }

    // Position and kind are copied at the moment of placement, since the same pool object is used
    // again for later coins.
    struct Placed {
        float x;
        bool coin;
        TypeItems kind;
    };
    // Every coin and power-up the pool puts out over `seconds`, in order.
    std::vector<Placed> Fly(float seconds) {
        std::vector<Placed> out;
        // One flag for each pool object, coins first and then power-ups, in the order k walks
        // them. A placement is a change from inactive to active between two frames, so a reused
        // object counts again. Coins are visited first, so a coin and power-ups put out in the
        // same frame are recorded in that order, which the check for the eighth coin depends on.
        std::vector<bool> was(pool->listCoins.size() + pool->listItems.size(), false);
        for (float t = 0.0f; t < seconds; t += 1.0f / 60.0f) {
            world.RunFrames(1);
            size_t k = 0;
            for (const auto* list : {&pool->listCoins, &pool->listItems})
                for (const auto& ref : *list) {
                    const bool now = ref->activeSelf();
                    if (now && !was[k])
                        out.push_back({ref->transform()->position().x, list == &pool->listCoins,
                                       ref->GetComponent<ItemInformation>()->typeItem});
                    was[k++] = now;
                }
        }
        return out;
    }

    HighItemsController* pool = nullptr;
    TerrainController* track = nullptr;
    std::string gameGuide = Modules::gameGuide;
    float speedGame = Modules::speedGame;
    engine::World world;
};

// Lanes lie 5 apart, so a coin between two of them sits 2.5 from each: x = -2.5 leaves 2.5 and
// passes, x = 5 leaves 0 and fails. The inner abs matters because fmod keeps the sign of its first
// argument.
bool Halfway(float x) {
    return std::abs(std::fmod(std::abs(x), 5.0f) - 2.5f) < 0.01f;
}

// Lines are cut at the coin halfway between two lanes, which opens every line but the first;
// the line still being laid when the flight ends is left out.
TEST_F(HighItemsControllerTest, CoinLinesHold15To29CoinsWithPowerUpsBesideTheEighth) {
    struct Case {
        uint32_t seed;
        bool trampoline;
    };
    for (const Case c : {Case{1, false}, Case{7, false}, Case{42, false}, Case{3, true}, Case{99, true}}) {
        SCOPED_TRACE("seed " + std::to_string(c.seed) + (c.trampoline ? " trampoline" : " jetpack"));
        // A fixed seed repeats the same draws, so a failing case can be run again from the seed in
        // its trace.
        engine::Random::InitState(c.seed);
        // Beside a jetpack flight power-ups are a chance; the trampoline forces them.
        pool->percentItems = c.trampoline ? 0 : 100;
        Modules::useRocket = !c.trampoline;
        Modules::useJumper = c.trampoline;
        const std::vector<Placed> placed = Fly(60.0f);
        Modules::useRocket = Modules::useJumper = false;
        // The pool needs frames without a flight to clear its objects. The next case relies on
        // that too, as Fly starts by taking each object for inactive.
        world.RunFrames(2);

        std::vector<int> lines;
        int inLine = 0;
        float lane = placed.empty() ? 0.0f : placed.front().x;
        int withItems = 0;
        for (const Placed& p : placed) {
            if (!p.coin) {
                EXPECT_EQ(inLine, 8) << "a power-up beside coin " << inLine;
                EXPECT_NE(p.x, lane) << "a power-up in the line's own lane";
                if (!c.trampoline) {
                    EXPECT_TRUE(p.kind != TypeItems::jetpack && p.kind != TypeItems::hoverbike);
                }
                ++withItems;
                continue;
            }
            // A halfway coin closes the running count and is itself coin 1 of the next line. It
            // leaves lane alone; the coin after it sets the new lane, well before the power-ups
            // beside coin 8 are compared with it.
            if (Halfway(p.x)) {
                if (inLine > 0) lines.push_back(inLine);
                inLine = 0;
            } else {
                lane = p.x;
            }
            ++inLine;
        }
        // Also keeps the loops below from passing on no data. About 1800 units with a coin every 5
        // make some 360 coins, and at 29 a line that is still about 12 lines.
        ASSERT_GE(lines.size(), 8u);
        for (int n : lines) {
            EXPECT_GE(n, 15);
            EXPECT_LE(n, 29);
        }
        // Power-ups of the unfinished last line are counted while that line is not, hence at least
        // and not exactly.
        EXPECT_GE(withItems, static_cast<int>(lines.size())) << "power-ups beside every line";
        if (c.trampoline) {
            EXPECT_EQ(withItems % 2, 0) << "the trampoline always takes both other lanes";
        }
        for (const auto& coin : pool->listCoins)
            EXPECT_FALSE(coin->activeSelf()) << "cleared after the flight";
        for (const auto& item : pool->listItems) EXPECT_FALSE(item->activeSelf());
        EXPECT_TRUE(pool->lockAllItem);
    }
}

// Coins stand at the aerial height, come with the track and show their model at once (they are
// placed within the reveal range); without a flight nothing is placed.
TEST_F(HighItemsControllerTest, CoinsRideTheTrackAtTheAerialHeightOnlyDuringAFlight) {
    world.RunFor(1.0f);
    for (const auto& coin : pool->listCoins) EXPECT_FALSE(coin->activeSelf());
    Modules::useCable = true;
    world.RunFor(1.0f);
    int shown = 0;
    for (const auto& coin : pool->listCoins) {
        if (!coin->activeSelf()) continue;
        ++shown;
        EXPECT_FLOAT_EQ(coin->transform()->position().y, 27.0f);
        EXPECT_LT(coin->transform()->position().z, 50.0f);
        // Being a child of the segment is what moves the coin along with the track.
        EXPECT_EQ(coin->transform()->parent(), track->listShowTerrain.back()->transform());
        EXPECT_TRUE(coin->children().front()->activeSelf()) << "revealed";
    }
    // About 30 units a second with a coin every 5 units.
    EXPECT_GE(shown, 5);
    EXPECT_LE(shown, 8);
}

// Builds an effect that stays idle until asked for. Emission lasts 0.5 s and a particle 0.3 s, so
// it has played out after 0.8 s, within the 1 s the test waits.
GameObject* Effect(GameObject* parent, const std::string& name) {
    GameObject* effect = GameObject::Create(name, parent);
    effect->AddComponent<PlayParticle>();
    auto* system = GameObject::Create("Particles", effect)->AddComponent<engine::ParticleSystem>();
    system->playOnAwake = false;
    system->duration = 0.5f;
    system->burstCount = 4;
    system->emissionRate = 0.0f;
    system->startLifetime = {0.3f, 0.3f};
    return effect;
}

bool Playing(GameObject* effect) {
    return effect->GetComponent<PlayParticle>()->IsPlay();
}

// Each pool hands out its first idle effect; with all of them busy the new one is dropped.
TEST_F(HighItemsControllerTest, EffectPoolsDropANewEffectWhenAllAreBusy) {
    GameObject* a = Effect(pool->gameObject(), "EatA");
    GameObject* b = Effect(pool->gameObject(), "EatB");
    pool->listParEatCoins = {a, b};
    // No frame runs between these three calls, so an effect has to count as busy as soon as it is
    // started.
    pool->PlayEffectEatCoins({1.0f, 2.0f, 3.0f});
    pool->PlayEffectEatCoins({4.0f, 5.0f, 6.0f});
    pool->PlayEffectEatCoins({7.0f, 8.0f, 9.0f});
    EXPECT_TRUE(Playing(a) && Playing(b));
    EXPECT_EQ(a->transform()->position(), glm::vec3(1.0f, 2.0f, 3.0f));
    EXPECT_EQ(b->transform()->position(), glm::vec3(4.0f, 5.0f, 6.0f)) << "the third effect took no busy one";
    world.RunFor(1.0f);
    EXPECT_FALSE(Playing(a));
    pool->PlayEffectEatCoins({7.0f, 8.0f, 9.0f});
    EXPECT_EQ(a->transform()->position(), glm::vec3(7.0f, 8.0f, 9.0f)) << "free again once played out";

    GameObject* sparkle = Effect(pool->gameObject(), "Sparkle");
    pool->listParCoins = {sparkle};
    GameObject* group = GameObject::Create("Group");
    group->transform()->SetPosition({5.0f, 0.0f, 40.0f});
    GameObject* other = GameObject::Create("Other");
    pool->PlayEffectCoin(group);
    // The only sparkle is already busy on the first group, so this request is dropped and must not
    // pull it away.
    pool->PlayEffectCoin(other);
    EXPECT_EQ(sparkle->parent(), group);
    EXPECT_EQ(sparkle->transform()->position(), glm::vec3(5.0f, 0.0f, 40.0f));
    EXPECT_TRUE(Playing(sparkle));

    pool->listParEatItems = {};
    pool->PlayEffectEatItems({0.0f, 0.0f, 0.0f});  // an empty pool is no fault
}

}  // namespace
}  // namespace Korvane::Dashvale
