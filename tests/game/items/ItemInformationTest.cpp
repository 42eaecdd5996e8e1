/*
 * Checks when a pick-up appears, which model it takes and when its coins are revealed. CallStart
 * makes the first decision from the global state in Modules: game state, guide, running flight and
 * active goals. Coins then wait, frame by frame, until they are near enough. The tests set Modules
 * first, build pick-ups by hand, call CallStart and, for the reveal, move the group themselves, as
 * no track runs here.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/ParticleSystem.h"
#include "game/HighItemsController.h"
#include "game/ItemInformation.h"
#include "game/PlayParticle.h"
#include "meta/Modules.h"

namespace Korvane::Dashvale {
namespace {

using engine::GameObject;

class ItemInformationTest : public ::testing::Test {
  protected:
    // The hero stays where it is created, so a pick-up's z serves as its distance ahead.
    void SetUp() override {
        Modules::statusGame = StatusGame::play;
        Modules::gameGuide = "NO";
        Modules::mainCharacter = GameObject::Create("Hero");
        Modules::listMissions.clear();  // other suites leave theirs
        Modules::listChallenge.clear();
    }
    // The mission and challenge lists hold models from this test's world, so they are emptied
    // along with the object pointers before the world goes away.
    void TearDown() override {
        Modules::statusGame = StatusGame::menu;
        Modules::gameGuide = saved.gameGuide;
        Modules::useRocket = Modules::useCable = Modules::useJumper = Modules::useBonus = false;
        Modules::dataMissionsUse = saved.dataMissionsUse;
        Modules::dataChallengeUse = saved.dataChallengeUse;
        Modules::indexItemMissions = 0;
        Modules::listTextRequire.clear();
        Modules::listTextColect.clear();
        Modules::listMissions.clear();
        Modules::listChallenge.clear();
        Modules::mainCharacter = nullptr;
        Modules::poolOthers = nullptr;
    }
    // The position is local: without a parent z is the place in the world, under a parent an
    // offset from it. CallStart is left to the test, so that fields such as heightItem or
    // percentShow can be set before it reads them.
    static ItemInformation* Item(TypeItems kind, float z, GameObject* parent = nullptr) {
        GameObject* o = GameObject::Create(std::string(TypeItemsName(kind)), parent);
        o->transform()->SetLocalPosition({0.0f, 0.0f, z});
        auto* item = o->AddComponent<ItemInformation>();
        item->typeItem = kind;
        return item;
    }
    // A coin group as the segments have it: a coin pick-up over coins, each over its model.
    static ItemInformation* Group(float z, std::vector<float> coinsAt) {
        // Offsets count from the group: Group(70, {0, 10, 20}) has coins at 70, 80 and 90. The
        // group itself gets no model; its children carry them.
        ItemInformation* group = Item(TypeItems::coin, z);
        for (float at : coinsAt) {
            ItemInformation* coin = Item(TypeItems::coin, at, group->gameObject());
            coin->meshShow = GameObject::Create("Model", coin->gameObject());
        }
        return group;
    }
    // The order of calls sets the index that indexItemMissions refers to, starting at 0.
    static void AddMissionKind(GameObject* model) {
        ListMissionsClass kind;
        kind.model = model;
        Modules::listMissions.push_back(kind);
    }
    static bool Shown(const ItemInformation* i) { return i->gameObject()->activeSelf(); }
    // Children without an ItemInformation are skipped, because the sparkle is moved under the
    // group when it is revealed. One hidden coin is enough for false.
    static bool CoinsShown(const ItemInformation* group) {
        for (const auto& coin : group->gameObject()->children())
            if (coin->GetComponent<ItemInformation>() && !coin->activeSelf()) return false;
        return true;
    }

    // The initialisers run when the fixture is built, before SetUp, so they catch the values from
    // before the test.
    struct Saved {
        std::string gameGuide = Modules::gameGuide;
        std::string dataMissionsUse = Modules::dataMissionsUse;
        std::string dataChallengeUse = Modules::dataChallengeUse;
    } saved;
    engine::World world;
};

TEST_F(ItemInformationTest, AppearanceFollowsGuideStateFlightAndTheActiveGoals) {
    // The flags set, in this order, the guide, the jetpack, the hoverbike, heightItem and the two
    // active goals; shown is the expected answer. The menu rows at 30 and 31 pin the take-off
    // limit from both sides, and the coin rows show that a flight hides ground coins while leaving
    // aerial ones.
    struct Case {
        const char* name;
        TypeItems kind;
        StatusGame state;
        float z;
        bool guide, rocket, cable, aerial, mission, challenge, shown;
    };
    const Case cases[] = {
        {"key in play, near", TypeItems::key, StatusGame::play, 5.0f, false, false, false, false, false,
         false, true},
        {"guide", TypeItems::key, StatusGame::play, 80.0f, true, false, false, false, false, false, false},
        {"menu within take-off", TypeItems::key, StatusGame::menu, 30.0f, false, false, false, false, false,
         false, false},
        {"menu beyond take-off", TypeItems::key, StatusGame::menu, 31.0f, false, false, false, false, false,
         false, true},
        {"over", TypeItems::key, StatusGame::over, 80.0f, false, false, false, false, false, false, false},
        {"ground coin, jetpack", TypeItems::coin, StatusGame::play, 60.0f, false, true, false, false, false,
         false, false},
        {"ground key, hoverbike", TypeItems::key, StatusGame::play, 60.0f, false, false, true, false, false,
         false, false},
        {"aerial coin, jetpack", TypeItems::coin, StatusGame::play, 50.0f, false, true, false, true, false,
         false, true},
        {"mission, none active", TypeItems::missions, StatusGame::play, 40.0f, false, false, false, false,
         false, false, false},
        {"mission, active", TypeItems::missions, StatusGame::play, 40.0f, false, false, false, false, true,
         false, true},
        {"letter, none active", TypeItems::challenge, StatusGame::play, 40.0f, false, false, false, false,
         false, false, false},
        {"letter, active", TypeItems::challenge, StatusGame::play, 40.0f, false, false, false, false, false,
         true, true},
    };
    // The models and the required letter are in place for every row, so each pair of mission or
    // letter rows differs only in the goal's data string.
    GameObject* templates = GameObject::Create("Templates");
    AddMissionKind(GameObject::Create("Cap", templates));
    Modules::listChallenge.push_back({"R", GameObject::Create("LetterR", templates)});
    Modules::listTextRequire = {"R"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Modules::statusGame = c.state;
        Modules::gameGuide = c.guide ? "YES" : "NO";
        Modules::useRocket = c.rocket;
        Modules::useCable = c.cable;
        Modules::dataMissionsUse = c.mission ? "a;b;0;5;0;250" : "";
        Modules::dataChallengeUse = c.challenge ? "a;b;R;1;2,5" : "";
        ItemInformation* item = Item(c.kind, c.z);
        item->heightItem = c.aerial;
        item->CallStart();
        EXPECT_EQ(Shown(item), c.shown);
        // A pick-up that stays hidden must not be marked as started either.
        EXPECT_EQ(item->startNow, c.shown);
    }
}

TEST_F(ItemInformationTest, PercentShowPicksThePickUpOrStartsItsAlternative) {
    // At 100 and 0 the outcome is certain, so all 30 draws must agree. The repeats would expose a
    // comparison that goes wrong only when the draw lands on the edge of its range.
    for (int percent : {100, 0}) {
        SCOPED_TRACE(percent);
        ItemInformation* item = Item(TypeItems::magnet, 40.0f);
        item->percentShow = percent;
        GameObject* other = GameObject::Create("Others");
        ItemInformation* keyA = Item(TypeItems::key, 40.0f, other);
        ItemInformation* keyB = Item(TypeItems::key, 42.0f, other);
        item->objectOther = other;
        for (int draw = 0; draw < 30; ++draw) {
            // Everything is switched off again before each draw; otherwise keys left on by the
            // previous draw would pass the checks without being started.
            for (GameObject* o : {item->gameObject(), other, keyA->gameObject(), keyB->gameObject()})
                o->SetActive(false);
            keyA->startNow = keyB->startNow = false;
            item->gameObject()->SetActive(true);
            item->CallStart();
            EXPECT_EQ(Shown(item), percent == 100);
            EXPECT_EQ(other->activeSelf(), percent == 0);
            // Switching on the container is not enough: the start has to reach both pick-ups
            // inside it.
            for (ItemInformation* key : {keyA, keyB}) {
                EXPECT_EQ(Shown(key), percent == 0);
                EXPECT_EQ(key->startNow, percent == 0);
            }
        }
    }
}

// Two letters placed before either is taken both offer the next missing one; once the word
// needs a letter without a model, its pick-ups are hidden.
TEST_F(ItemInformationTest, EveryLetterPickUpOffersTheNextNeededLetter) {
    // Of R, U and N only R is collected, so the next letter is U at index 1, counted from 0.
    Modules::dataChallengeUse = "a;b;RUN;1;2,5";
    Modules::listTextRequire = {"R", "U", "N"};
    Modules::listTextColect = {"R"};
    GameObject* templates = GameObject::Create("Templates");
    templates->SetActive(false);
    // N gets no model on purpose; the later part needs a letter that cannot be shown.
    for (const char* letter : {"R", "U"})
        Modules::listChallenge.push_back(
            {letter, GameObject::Create(std::string("Letter") + letter, templates)});
    ItemInformation* first = Item(TypeItems::challenge, 40.0f);
    ItemInformation* second = Item(TypeItems::challenge, 48.0f);
    for (ItemInformation* letter : {first, second}) {
        // CallStart has to replace this model with the letter's own and not add a second one
        // beside it.
        letter->meshShow = GameObject::Create("Placeholder", letter->gameObject());
        letter->CallStart();
        EXPECT_TRUE(Shown(letter));
        EXPECT_EQ(letter->valueText, "U");
        EXPECT_EQ(letter->indexText, 1);
        GameObject* model = letter->meshShow.get();
        ASSERT_NE(model, nullptr);
        EXPECT_EQ(model->name, "LetterU");
        EXPECT_EQ(model->parent(), letter->gameObject()) << "a copy under the pick-up, not the template";
        EXPECT_TRUE(model->activeSelf());
    }
    world.RunFrames(1);  // the placeholders are destroyed
    EXPECT_EQ(first->gameObject()->children().size(), 1u);

    // With R and U taken the word asks for N, which has no entry in listChallenge.
    Modules::listTextColect = {"R", "U"};
    first->CallStart();
    EXPECT_FALSE(Shown(first)) << "no model for N";

    Modules::listTextColect = {"R", "U", "N"};
    second->CallStart();
    EXPECT_FALSE(Shown(second)) << "a complete word offers nothing";
}

TEST_F(ItemInformationTest, MissionPickUpsShowTheActiveMissionsItemKind) {
    Modules::dataMissionsUse = "a;b;1;5;0;250";
    GameObject* templates = GameObject::Create("Templates");
    for (const char* kind : {"Cap", "Can"}) AddMissionKind(GameObject::Create(kind, templates));
    // Picks the second of the two kinds, so taking the first entry by default would fail the name
    // check.
    Modules::indexItemMissions = 1;
    ItemInformation* item = Item(TypeItems::missions, 40.0f);
    item->CallStart();
    ASSERT_TRUE(Shown(item));
    ASSERT_NE(item->meshShow.get(), nullptr);
    EXPECT_EQ(item->meshShow->name, "Can");
    EXPECT_EQ(item->meshShow->parent(), item->gameObject());

    // Only the index changes. With two kinds in the list 0 and 1 are valid, so 7 must hide the
    // pick-up and not read past the end.
    Modules::indexItemMissions = 7;  // a record naming a kind the game does not have
    item->CallStart();
    EXPECT_FALSE(Shown(item));
}

// The coins of a group come out when the group is within 50 units and still ahead; from then
// on each coin turns and hides on its own, so the line is not cut when its first coin passes.
TEST_F(ItemInformationTest, RevealShowsAGroupsCoinsOnlyWithin50UnitsWhileAhead) {
    // The reveal plays a sparkle taken from this pool, found through Modules::poolOthers. With
    // playOnAwake off the sparkle is idle and can be handed out.
    auto* pool = GameObject::Create("PoolOthers")->AddComponent<HighItemsController>();
    Modules::poolOthers = pool->gameObject();
    GameObject* sparkle = GameObject::Create("Sparkle", pool->gameObject());
    sparkle->AddComponent<PlayParticle>();
    GameObject::Create("Particles", sparkle)->AddComponent<engine::ParticleSystem>()->playOnAwake = false;
    pool->listParCoins = {sparkle};

    ItemInformation* group = Group(70.0f, {0.0f, 10.0f, 20.0f});
    group->CallStart();
    // The flag is true while the group waits for its reveal and turns false once the coins are
    // out.
    EXPECT_TRUE(group->checkShowItems);
    // 50.5 lies just outside the range and 49, used next, just inside.
    for (float z : {70.0f, 50.5f}) {
        group->transform()->SetPosition({0.0f, 0.0f, z});
        world.RunFrames(2);
        EXPECT_FALSE(CoinsShown(group)) << "at " << z;
    }
    Modules::useRocket = true;  // a jetpack flight keeps ground coins hidden
    group->transform()->SetPosition({0.0f, 0.0f, 49.0f});
    world.RunFrames(2);
    EXPECT_FALSE(CoinsShown(group));
    // The group has not moved since the flight hid its coins, so it must go on waiting through a
    // flight and not give up its reveal.
    Modules::useRocket = false;
    world.RunFrames(2);
    // The distance is measured to the group and not to each coin: at 49 the coins stand at 49, 59
    // and 69, and all three come out together.
    EXPECT_TRUE(CoinsShown(group));
    EXPECT_FALSE(group->checkShowItems);
    EXPECT_EQ(sparkle->parent(), group->gameObject()) << "one sparkle on the group";

    // Puts the coins at -15, -5 and +5. The one at -5 is already behind the hero and still shown,
    // so a coin hides only some way after passing.
    group->transform()->SetPosition({0.0f, 0.0f, -15.0f});
    world.RunFrames(2);
    const auto& coins = group->gameObject()->children();
    EXPECT_FALSE(coins[0]->activeSelf()) << "passed";
    EXPECT_TRUE(coins[1]->activeSelf() && coins[2]->activeSelf()) << "still at -5 and +5";

    // Jumps from 70 to -1 with no frame in between, so the group was never in range while ahead.
    // Its second coin would be at +4, but the group's own position decides.
    ItemInformation* passed = Group(70.0f, {0.0f, 5.0f});
    passed->CallStart();
    passed->transform()->SetPosition({0.0f, 0.0f, -1.0f});  // behind the hero before it was revealed
    world.RunFrames(2);
    EXPECT_FALSE(CoinsShown(passed));

    // An aerial coin waits for a flight instead.
    ItemInformation* aerial = Item(TypeItems::coin, 45.0f);
    aerial->heightItem = true;
    GameObject* model = GameObject::Create("Model", aerial->gameObject());
    aerial->meshShow = model;
    aerial->CallStart();
    world.RunFrames(2);
    EXPECT_FALSE(model->activeSelf());
    Modules::useJumper = true;
    world.RunFrames(2);
    EXPECT_TRUE(model->activeSelf());
}

}  // namespace
}  // namespace Korvane::Dashvale
