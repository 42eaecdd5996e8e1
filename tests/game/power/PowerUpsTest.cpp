#include <gtest/gtest.h>

#include "AllocCounter.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/BarrierInformation.h"
#include "game/ItemAddHero.h"
#include "game/MoveToMagnet.h"
#include "game/power/PowerWorld.h"
#include "meta/AllLanguages.h"

namespace powertest {
namespace {

using PowerUpsTest = PowerWorld;

// The window grows by 3 s per upgrade level on both ends; the drawn time is a whole number of
// seconds inside it, counted in physics steps.
TEST_F(PowerUpsTest, MagnetLastsItsWindowAndASecondPickUpRestartsIt) {
    struct Case {
        int level;
        float low, high;
    };
    for (const Case c : {Case{0, 5.0f, 10.0f}, Case{2, 11.0f, 16.0f}}) {
        SCOPED_TRACE(c.level);
        Modules::levelUpgradeMagnet = c.level;
        EXPECT_EQ(ModulesItems::GetTimeItemUse(TypeItems::magnet), glm::vec2(c.low, c.high));
        Take(TypeItems::magnet);
        PanelShowUseItem* panel = Panel(TypeItems::magnet);
        ASSERT_NE(panel, nullptr);
        const float first = Seconds(panel->totalTime);
        EXPECT_GE(first, c.low);
        EXPECT_LE(first, c.high);
        EXPECT_FLOAT_EQ(first, std::round(first));
        EXPECT_TRUE(Modules::useMagnet);
        ASSERT_NE(Attached("Magnet"), nullptr);
        EXPECT_EQ(hero->typeAniRun, TypeAniRun::runMagnet);

        Step(180);  // three seconds
        EXPECT_GT(panel->runTimeCool, 140);
        Take(TypeItems::magnet);
        EXPECT_EQ(Panels().size(), 1u) << "one panel per kind";
        EXPECT_EQ(Panel(TypeItems::magnet), panel);
        EXPECT_LT(panel->runTimeCool, 3) << "restarted, not extended";
        EXPECT_GE(Seconds(panel->totalTime), c.low);
        EXPECT_LE(Seconds(panel->totalTime), c.high);
        int magnets = 0;
        for (const auto& child : Attached("BoneHandR")->children()) magnets += child->name == "Magnet";
        EXPECT_EQ(magnets, 1) << "no second model";

        ASSERT_TRUE(StepUntil([&] { return !Modules::useMagnet; }, 60 * 17));
        EXPECT_EQ(hero->typeAniRun, TypeAniRun::runNormal);
        Step();
        EXPECT_EQ(Attached("Magnet"), nullptr);
        EXPECT_TRUE(Panels().empty());
    }
}

// The menu makes every gear model and timer panel a run may need; a power-up's start in the run
// switches them on, and one that ended leaves them for the next start.
TEST_F(PowerUpsTest, StartsInTheRunMakeNothingNewAfterTheMenu) {
    const StatusGame running = Modules::statusGame;
    Modules::statusGame = StatusGame::menu;
    Step();
    Modules::statusGame = running;
    const TypeItems kinds[] = {TypeItems::magnet, TypeItems::sneaker};
    GameObject* magnet = nullptr;
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round == 0 ? "first starts" : "starts after the first ones ended");
        for (TypeItems kind : kinds) {
            const long before = alloc_counter::Count();
            Take(kind);
            EXPECT_EQ(alloc_counter::Count() - before, 0) << TypeItemsName(kind);
            EXPECT_NE(Panel(kind), nullptr) << TypeItemsName(kind);
        }
        EXPECT_EQ(Panels().size(), 2u);
        ASSERT_NE(Attached("Magnet"), nullptr);
        EXPECT_TRUE(Attached("Magnet")->activeInHierarchy());
        EXPECT_NE(Attached("ShoeLeft"), nullptr);
        if (round == 1) {
            EXPECT_EQ(Attached("Magnet"), magnet) << "the same model, switched on again";
        }
        magnet = Attached("Magnet");
        ASSERT_TRUE(StepUntil([&] { return !Modules::useMagnet && !Modules::usePower; }, 60 * 40));
        Step(30);  // the panels' closing
        EXPECT_TRUE(Panels().empty());
        EXPECT_EQ(Attached("Magnet"), nullptr);
    }
}

TEST_F(PowerUpsTest, MagnetTimeStandsStillDuringAJetpackFlightWhileTheJetpacksRuns) {
    Take(TypeItems::magnet);
    Step(30);
    PanelShowUseItem* magnet = Panel(TypeItems::magnet);
    Take(TypeItems::jetpack);
    PanelShowUseItem* jetpack = Panel(TypeItems::jetpack);
    ASSERT_NE(jetpack, nullptr);
    EXPECT_EQ(hero->typeAniRun, TypeAniRun::runRocketMagnet);
    EXPECT_FLOAT_EQ(Modules::speedAddMoreUse, 2.0f);
    const int magnetBefore = magnet->runTimeCool;
    const int jetpackBefore = jetpack->runTimeCool;
    Step(120);
    EXPECT_TRUE(Modules::useRocket);
    EXPECT_NEAR(HeroPosition().y, hero->jumpRocketHeight, 0.5f) << "held at the top while its timer shows";
    EXPECT_EQ(magnet->runTimeCool, magnetBefore);
    EXPECT_GT(jetpack->runTimeCool, jetpackBefore + 90);
}

// Score booster (x2) then a multiplier pick-up: "+2", x4; a second pick-up restarts the timer
// and leaves x4; the end takes the doubling back.
TEST_F(PowerUpsTest, MultiplierDoublesOnceAndItsEndTakesTheDoublingBack) {
    Take(TypeItems::scoreBooster, true);
    Step(30);
    EXPECT_EQ(Modules::xPointPlayer, 2);
    EXPECT_EQ(xPointText->text, "x2");
    EXPECT_TRUE(Panels().empty()) << "the booster has no timer";

    Modules::timeUseXPoint = {5.0f, 5.0f};
    Take(TypeItems::xpoint);
    EXPECT_EQ(Modules::xPointPlayer, 4);
    ASSERT_EQ(Modules::containEffectAddPoint->children().size(), 1u);
    EXPECT_EQ(Modules::containEffectAddPoint->children()[0]
                  ->FindChild("TextXPoint")
                  ->GetComponent<engine::Text>()
                  ->text,
              "+2");
    Step(30);
    EXPECT_EQ(xPointText->text, "x4");
    EXPECT_FALSE(Modules::containEffectAddPoint->children()[0]->activeSelf())
        << "the effect goes after 0.3 s";

    Step(120);
    Take(TypeItems::xpoint);
    EXPECT_EQ(Modules::xPointPlayer, 4);
    EXPECT_LT(Panel(TypeItems::xpoint)->runTimeCool, 3);
    ASSERT_TRUE(StepUntil([] { return !Modules::useXPoint; }, 60 * 6));
    EXPECT_EQ(Modules::xPointPlayer, 2);
    EXPECT_EQ(xPointText->text, "x2");
}

TEST_F(PowerUpsTest, JetpackReplacesAHoverbikeAndTheBoardComesBackAfterTheLanding) {
    Modules::totalSkis = 3;
    power->UseSkis();
    ASSERT_TRUE(Modules::useSkis);
    GameObject* board = Attached("Skis");
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->parent()->name, "BoneSkis");
    EXPECT_EQ(hero->typeAniRun, TypeAniRun::runSkis);

    Take(TypeItems::hoverbike);
    Step(20);
    EXPECT_TRUE(Modules::useCable);
    EXPECT_NE(Attached("Cable"), nullptr);
    EXPECT_FALSE(board->activeSelf()) << "the board is put away for the flight";

    Modules::timeUseRocket = {2.0f, 2.0f};
    Take(TypeItems::jetpack);
    Step();
    EXPECT_FALSE(Modules::useCable);
    EXPECT_TRUE(Modules::useRocket);
    EXPECT_EQ(Attached("Cable"), nullptr);
    EXPECT_NE(Attached("Rocket"), nullptr);
    EXPECT_EQ(hero->typeAniRun, TypeAniRun::runRocket);
    EXPECT_TRUE(StepUntil([&] { return Panel(TypeItems::hoverbike) == nullptr; }, 30)) << "its panel closes";
    EXPECT_TRUE(Modules::useRocket) << "closing the hoverbike's panel ends nothing";

    ASSERT_TRUE(StepUntil([] { return !Modules::useRocket; }, 60 * 4));
    EXPECT_EQ(hero->typeAniRun, TypeAniRun::runSkis);
    EXPECT_FLOAT_EQ(Modules::speedAddMoreUse, 1.0f);
    ASSERT_TRUE(StepUntil([&] { return Grounded(); }, 60 * 3)) << "lands on the ground";
    Step(2);
    EXPECT_EQ(Attached("Rocket"), nullptr);
    EXPECT_TRUE(Modules::useSkis);
    EXPECT_TRUE(board->activeSelf()) << "the board is back under the feet";
    EXPECT_EQ(hero->mesAniRunNow, TypeAniRun::runSkis);
}

// Coins the runner has passed over in its own lane fly to it; beside it or ahead they stay.
TEST_F(PowerUpsTest, SuperSneakersPullOnlyCoinsJumpedOverInTheHerosLane) {
    Take(TypeItems::sneaker);
    ASSERT_NE(Attached("ShoeLeft"), nullptr);
    ASSERT_NE(Attached("ShoeRight"), nullptr);
    hero->MoveUp(false);
    ASSERT_TRUE(StepUntil([&] { return HeroPosition().y > 2.0f; }));
    GameObject* passed = Coin({0.0f, 0.5f, -1.5f});
    GameObject* beside = Coin({5.0f, 0.5f, -1.5f});
    GameObject* ahead = Coin({0.0f, 0.5f, 3.0f});
    const int coins = Modules::coinPlayer;
    EXPECT_TRUE(StepUntil([&] { return passed->GetComponent<MoveToMagnet>() != nullptr; }, 10))
        << "one scan at most";
    EXPECT_EQ(beside->GetComponent<MoveToMagnet>(), nullptr);
    EXPECT_EQ(ahead->GetComponent<MoveToMagnet>(), nullptr);
    ASSERT_TRUE(StepUntil([&] { return !passed->activeSelf(); }, 120));
    EXPECT_EQ(Modules::coinPlayer, coins + 1);
    EXPECT_EQ(coinText->text, std::to_string(coins + 1));
    EXPECT_TRUE(beside->activeSelf());
}

TEST_F(PowerUpsTest, HoverboardNeedsABoardAndFeetOnTheGround) {
    Modules::totalSkis = 0;
    power->UseSkis();
    EXPECT_FALSE(Modules::useSkis) << "no board";
    Modules::totalSkis = 3;
    Take(TypeItems::trampoline);
    Step(5);
    power->UseSkis();
    EXPECT_FALSE(Modules::useSkis) << "in flight";
    ASSERT_TRUE(StepUntil([] { return !Modules::useJumper; }, 60 * 5));
    ASSERT_TRUE(StepUntil([&] { return Grounded(); }, 60 * 3));

    hero->UseSkis();  // the double tap's way in
    EXPECT_TRUE(Modules::useSkis);
    EXPECT_EQ(Modules::totalSkis, 2);
    PanelShowUseItem* panel = Panel(TypeItems::hoverboard);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->gameObject()->FindChild("Number")->GetComponent<engine::Text>()->text, "2");
    EXPECT_EQ(panel->gameObject()->FindChild("Icon")->GetComponent<engine::Image>()->sprite,
              ModulesItems::listIconItem[0]);
}

// Even slots in the left column, odd in the right, row = slot / 2, the lowest free one taken with
// item buttons shown or not; a closed panel lets the higher ones of its column move down into its row.
TEST_F(PowerUpsTest, PanelsTakeSlotsByColumnAndMoveUpWhenOneCloses) {
    auto slot = [&](TypeItems kind) { return Panel(kind)->numberSlot; };
    auto y = [&](TypeItems kind) { return Panel(kind)->GetComponent<RectTransform>()->anchoredPosition.y; };
    const float left = Modules::panelShowEatItemsLeft->GetComponent<RectTransform>()->anchoredPosition.x;
    Take(TypeItems::magnet);
    Take(TypeItems::sneaker);
    Take(TypeItems::xpoint);
    EXPECT_EQ(slot(TypeItems::magnet), 0);
    EXPECT_EQ(slot(TypeItems::sneaker), 1);
    EXPECT_EQ(slot(TypeItems::xpoint), 2);
    EXPECT_FLOAT_EQ(Panel(TypeItems::xpoint)->GetComponent<RectTransform>()->anchoredPosition.x, left);
    EXPECT_FLOAT_EQ(y(TypeItems::xpoint) - y(TypeItems::magnet), PanelShowUseItem::kRowHeight);

    power->RemoveProgress(TypeItems::magnet);
    ASSERT_TRUE(StepUntil([&] { return Panel(TypeItems::magnet) == nullptr; }, 60));
    EXPECT_FALSE(Modules::useMagnet) << "the panel's end ends the magnet";
    EXPECT_EQ(slot(TypeItems::xpoint), 0);
    EXPECT_EQ(slot(TypeItems::sneaker), 1);

    Modules::totalHeadStart = 1;  // the item buttons have their own column at the right edge
    Take(TypeItems::magnet);
    Take(TypeItems::jetpack);
    EXPECT_EQ(slot(TypeItems::magnet), 2);
    EXPECT_EQ(slot(TypeItems::jetpack), 3);
}

// The first match of a depth-first walk in child order; a matching child wins over its own children.
TEST_F(PowerUpsTest, ModelsAttachToTheFirstBoneOfTheirNameDepthFirst) {
    GameObject* root = GameObject::Create("Rig");
    GameObject* a = GameObject::Create("A", root);
    GameObject* deep = GameObject::Create("Bone", GameObject::Create("A1", a));
    GameObject* shallow = GameObject::Create("Bone", root);
    GameObject::Create("Bone", deep);
    EXPECT_EQ(ModulesItems::FindDeep(root->transform(), "Bone"), deep);
    EXPECT_EQ(ModulesItems::FindDeep(shallow->parent()->transform(), "Missing"), nullptr);

    GameObject* model = GameObject::Create("Model");
    model->SetActive(false);
    model->AddComponent<ItemAddHero>()->setupItem = {
        {"N02", "A", {}, {}, glm::vec3(1.0f)},
        {"N01", "Bone", {0.0f, 0.5f, 0.0f}, {0.0f, 90.0f, 0.0f}, glm::vec3(2.0f)},
    };
    GameObject* attached = ModulesItems::SetModelUseItem(root->transform(), "N01", model, "Gear", true);
    ASSERT_NE(attached, nullptr);
    EXPECT_EQ(attached->parent(), deep);
    EXPECT_EQ(attached->name, "Gear");
    EXPECT_TRUE(attached->activeSelf());
    EXPECT_EQ(attached->transform()->localPosition(), glm::vec3(0.0f, 0.5f, 0.0f));
    EXPECT_EQ(attached->transform()->localScale(), glm::vec3(2.0f));
    EXPECT_EQ(ModulesItems::SetModelUseItem(root->transform(), "N09", model, "Gear", true), nullptr)
        << "no entry";
    ModulesItems::RemoveModelUseItem(root->transform(), "Gear");
    Step();
    EXPECT_EQ(ModulesItems::FindDeep(root->transform(), "Gear"), nullptr);
}

// The guide's last step is the board: with no head start it ends the guide (saved), hides
// its panel after 1 s; before that step the double tap does nothing.
TEST_F(PowerUpsTest, TheBoardFinishesTheGuideOnlyAtItsHoverboardStep) {
    GameObject* panel = GameObject::Create("panelGameGuide");
    auto* text = GameObject::Create("TextGuide", panel)->AddComponent<engine::Text>();
    Modules::panelGameGuide = panel;
    Modules::gameGuide = "YES";
    Modules::totalSkis = 2;
    Modules::stepGuide = 3;
    power->UseSkis();
    EXPECT_FALSE(Modules::useSkis);
    Modules::stepGuide = 4;
    power->UseSkis();
    EXPECT_TRUE(Modules::useSkis);
    EXPECT_EQ(Modules::stepGuide, 5);
    EXPECT_EQ(Modules::gameGuide, "NO");
    EXPECT_EQ(text->text, AllLanguages::playBeginMove[Modules::indexLanguage]);
    EXPECT_TRUE(panel->activeSelf());
    Step(65);
    EXPECT_FALSE(panel->activeSelf());
}

// Pick-ups met by the hero's body in the real physics: taken ones go, the trampoline stays as
// scenery, tunnel markers stay and switch the head start's lock.
TEST_F(PowerUpsTest, PickUpsMetByTheBodyApplyTheirKindAndTunnelMarkersLockTheHeadStart) {
    GameObject* buttons = GameObject::Create("containButtonBuy");
    GameObject* lock = GameObject::Create("IconLock", GameObject::Create("headStart", buttons));
    lock->SetActive(false);
    Modules::containButtonBuy = buttons;
    Modules::allowUseHoverbike = true;
    auto pickUp = [&](TypeItems kind) {
        GameObject* item = Coin(HeroPosition() + glm::vec3(0.0f, 1.0f, 0.0f));
        item->GetComponent<ItemInformation>()->typeItem = kind;
        Step(3);
        return item;
    };
    GameObject* entry = pickUp(TypeItems::startTunner);
    EXPECT_FALSE(Modules::allowUseHoverbike);
    EXPECT_TRUE(lock->activeSelf());
    EXPECT_TRUE(entry->activeSelf()) << "the marker stays";
    Object::Destroy(entry);
    Step();
    GameObject* exit = pickUp(TypeItems::endTunner);
    EXPECT_TRUE(Modules::allowUseHoverbike);
    EXPECT_FALSE(lock->activeSelf());
    Object::Destroy(exit);
    Step();

    GameObject* magnet = pickUp(TypeItems::magnet);
    EXPECT_TRUE(Modules::useMagnet);
    EXPECT_FALSE(magnet->activeSelf());
    GameObject* trampoline = pickUp(TypeItems::trampoline);
    EXPECT_TRUE(Modules::useJumper);
    EXPECT_TRUE(trampoline->activeSelf()) << "part of the scenery";
    EXPECT_EQ(hero->typeAniRun, TypeAniRun::runJumper);
}

// On the board a wall that allows it turns the side contact into a wall ride (a jump along it,
// the chaser kept away); a plain wall is a bump that brings the chaser closer.
TEST_F(PowerUpsTest, TheBoardRidesWallsThatAllowItAndBumpsIntoOthers) {
    for (const bool supportSkis : {true, false}) {
        SCOPED_TRACE(supportSkis);
        ModulesSnapshot::ClearPowerUps();
        Modules::distanceEnemy = 2;
        Modules::totalSkis = 3;
        GoToLane(1);
        power->UseSkis();
        ASSERT_TRUE(Modules::useSkis);
        GameObject* wall = Block("Wall", "QRX-Barrier", {8.0f, 3.0f, 0.0f}, {1.0f, 6.0f, 40.0f});
        wall->AddComponent<BarrierInformation>()->supportSkis = supportSkis;
        Step(2);
        hero->MoveRight(false);
        ASSERT_TRUE(
            StepUntil([&] { return hero->handleJumpSkisWall != 0 || Modules::distanceEnemy < 2; }, 60));
        if (supportSkis) {
            EXPECT_EQ(hero->handleJumpSkisWall, 2);
            EXPECT_EQ(hero->mesAniRunNow, TypeAniRun::wallRightSkis);
            EXPECT_TRUE(hero->mesStartJump);
            EXPECT_EQ(Modules::distanceEnemy, 2);
            ASSERT_TRUE(StepUntil([&] { return hero->handleJumpSkisWall == 0 && Grounded(); }, 180));
            EXPECT_NEAR(HeroPosition().x, 5.0f, 0.05f) << "back in its lane";
        } else {
            EXPECT_EQ(hero->handleJumpSkisWall, 0);
            EXPECT_EQ(Modules::distanceEnemy, 1);
        }
        EXPECT_TRUE(Modules::useSkis);
        Object::Destroy(wall);
        power->RemoveProgress(TypeItems::hoverboard);
        ASSERT_TRUE(StepUntil(
            [&] { return !Modules::useSkis && hero->doneBackHero && hero->doneMoveLeftRight; }, 120));
    }
}

// A bump on the board pushes the hero back into an obstacle met on the way (here a board sloping
// down over the middle lane: the push-back tests obstacles by their boxes, and this box reaches
// the street); the shield takes that crash, and the push-back must still finish, or the world
// stands still under a weightless hero that takes no command, for good.
TEST_F(PowerUpsTest, AShieldedPushBackIntoAnObstacleStillFinishesAndTheRunGoesOn) {
    Modules::totalSkis = 3;
    power->UseSkis();
    ASSERT_TRUE(Modules::useSkis);
    Block("Wall", "QRX-Barrier", {5.0f, 3.0f, 0.0f}, {4.0f, 6.0f, 40.0f})->AddComponent<BarrierInformation>();
    GameObject* slope = Block("Slope", "QRX-Barrier", {0.0f, 3.0f, 0.0f}, {3.0f, 0.3f, 12.0f});
    slope->transform()->SetLocalEulerAngles({35.0f, 0.0f, 0.0f});
    slope->AddComponent<BarrierInformation>()->typeBarrier = TypeBarrier::neverFall;
    Step(2);
    ASSERT_LT(slope->GetComponent<BoxCollider>()->bounds().min().y, HeroPosition().y);

    hero->MoveRight(false);
    ASSERT_TRUE(StepUntil([&] { return !hero->doneBackHero; }, 60)) << "no bump";
    EXPECT_EQ(Modules::speedAddMoreUse, Modules::speedSlowCollider);
    ASSERT_TRUE(StepUntil([&] { return !slope->activeSelf(); }, 60 * 6)) << "the shield never came";
    EXPECT_EQ(Modules::statusGame, StatusGame::play);

    ASSERT_TRUE(StepUntil([&] { return hero->doneBackHero; }, 5)) << "the push-back was left half done";
    EXPECT_EQ(Modules::speedAddMoreUse, 1.0f) << "the world moves again";
    EXPECT_TRUE(body->useGravity);
    EXPECT_NEAR(HeroPosition().x, 0.0f, 1e-3f) << "back in the lane it came from";
    ASSERT_TRUE(StepUntil([&] { return Grounded() && !Modules::useSkis; }, 60));
    hero->MoveRight(false);
    ASSERT_TRUE(StepUntil([&] { return hero->doneMoveLeftRight; }, 60));
    EXPECT_EQ(hero->numberLaneOld, 1) << "the wall went with the shield";
}

// A run that ends leaves nothing on the runner for the next one: the reset to the menu takes the
// models off (the continue does it through ResetItemUse).
TEST_F(PowerUpsTest, TheMenuResetTakesTheModelsOff) {
    Take(TypeItems::magnet);
    Take(TypeItems::sneaker);
    ASSERT_NE(Attached("Magnet"), nullptr);
    Modules::statusGame = StatusGame::menu;
    Step(2);
    EXPECT_EQ(Attached("Magnet"), nullptr);
    EXPECT_EQ(Attached("ShoeLeft"), nullptr);
    EXPECT_EQ(Attached("ShoeRight"), nullptr);
}

}  // namespace
}  // namespace powertest
