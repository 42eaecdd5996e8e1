/*
 * Drives the hero and board shop by tapping its buttons and checks that a purchase takes the exact
 * price, is stored, survives a restart and changes what the menu and the run show. The fixture's
 * helpers join a panel name and an item code into UI paths, so a test reads as pick, buy, then
 * check. Results come from the static fields of Modules, from SaveLoadData and from the buy
 * button's label. Coins and owned boards are set before the page opens. The last test reaches the
 * same purchase through a scenario script instead of taps.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Text.h"
#include "game/ChangeMeshHoverboard.h"
#include "game/HeroController.h"
#include "game/ModulesItems.h"
#include "game/ScenarioRunner.h"
#include "meta/AllLanguages.h"
#include "meta/Modules.h"
#include "meta/PageConstructHero.h"
#include "meta/SaveLoadData.h"
#include "net/JsonValue.h"

namespace Korvane::Dashvale {
namespace {

class HeroPage : public scenetest::GameFixture {
  protected:
    // Ends in a slash because Page appends a relative path to it; the page's own object is fetched
    // through Ui without the slash.
    static constexpr const char* kPage = "Pages/containHeroConstruct/";
    void OpenPage() {
        Tap(Ui("Pages/containMainGame/MenuLayer/ButtonHero"));
        Wait(0.3f);  // the list is built one entry per physics step
    }
    engine::GameObject* Page(const std::string& path) { return Ui(kPage + path); }
    // One label carries the whole state of the picked entry: its price such as "10000", "UNLOCKED"
    // when owned but not in use, "SELECTED" when in use, or the not-enough text. The path is
    // followed without a null check, so the panel must exist.
    engine::Text* BuyLabel(const char* panel) {
        return Page(std::string(panel) + "/ButtonCoin/Text")->GetComponent<engine::Text>();
    }
    // List entries are named "Item" plus the code, so "002" in panelHero taps
    // panelHero/List/Content/Item002. Picking only changes what the buy button offers; nothing is
    // paid or worn until Buy.
    void Pick(const char* panel, const std::string& code) {
        Tap(Page(std::string(panel) + "/List/Content/Item" + code));
    }
    void Buy(const char* panel) { Tap(Page(std::string(panel) + "/ButtonCoin")); }
    static HeroController* Hero() { return Modules::mainCharacter->GetComponent<HeroController>(); }
    // The name of the character model the hero object wears.
    static std::string HeroModel() {
        // Without a model the name is empty, so a comparison fails with a readable message instead
        // of a crash.
        engine::AnimationPlayer* player = Hero()->aniHero.get();
        return player ? player->gameObject()->name : "";
    }
    static bool Unlocked(const std::vector<std::string>& list, const char* code) {
        return std::find(list.begin(), list.end(), code) != list.end();
    }
};

TEST_F(HeroPage, ATenThousandCoinCharacterCostsExactlyTenThousandStaysChosenAfterARestartAndRunsTheNextRun) {
    LaunchToMenu();
    // Exactly the price of character 002, so the purchase must also go through when nothing is
    // left over: 10000 - 10000 = 0.
    Modules::totalCoin = 10000;
    OpenPage();
    ASSERT_TRUE(Ui("Pages/containHeroConstruct")->activeSelf());
    EXPECT_EQ(BuyLabel("panelHero")->text, "SELECTED") << "the page opens on the character in use";
    EXPECT_EQ(Page("panelHero/List/Content")->children().size(), Modules::listHeroUse.size());
    Pick("panelHero", "002");
    EXPECT_EQ(BuyLabel("panelHero")->text, "10000");
    Buy("panelHero");
    EXPECT_EQ(Modules::totalCoin, 0);
    // The stored values are read back beside the fields in memory; the unlock list is kept as
    // codes joined by semicolons.
    EXPECT_EQ(SaveLoadData::LoadData("SaveCoin", true), "0");
    EXPECT_EQ(Modules::codeHeroUse, "002");
    EXPECT_EQ(SaveLoadData::LoadData("SaveBodyHero", true), "002");
    EXPECT_EQ(SaveLoadData::LoadData("SaveHeroUnlock", true), "001;002");
    EXPECT_EQ(BuyLabel("panelHero")->text, "SELECTED");
    EXPECT_EQ(Page("TopBar/CoinCounter/Count")->GetComponent<engine::Text>()->text, "0");

    Tap(Page("BottomBar/ButtonHome"));
    EXPECT_TRUE(Ui("Pages/containMainGame")->activeSelf());
    EXPECT_EQ(HeroModel(), "Hero002") << "the menu shows the new character";
    EXPECT_EQ(Hero()->codeBody, "N02");
    Modules::gameGuide = "NO";
    PressKey(engine::KeyCode::Return);
    Wait(2.0f);
    ASSERT_EQ(Modules::statusGame, StatusGame::play);
    EXPECT_EQ(HeroModel(), "Hero002") << "and runs with it";

    Relaunch();
    ASSERT_TRUE(host->RunUntilScene("MainGame", 10.0f, kDt));
    Wait(0.7f);
    EXPECT_EQ(Modules::codeHeroUse, "002");
    EXPECT_EQ(Modules::totalCoin, 0);
    // Loading the code is not enough: the unlock list must come back too, and the hero object must
    // wear the model.
    EXPECT_TRUE(Unlocked(Modules::listHeroUnlock, "002"));
    EXPECT_EQ(HeroModel(), "Hero002");
}

TEST_F(HeroPage, TooFewCoinsShowNotEnoughForOneSecondAndThePressesMeanwhileAreIgnored) {
    LaunchToMenu();
    // One coin below the price, the closest case that must still be refused.
    Modules::totalCoin = 9999;
    OpenPage();
    Pick("panelHero", "002");
    engine::Text* label = BuyLabel("panelHero");
    // Taken before the refused purchase, since the label changes colour then and must later return
    // to this one.
    const glm::vec4 normal = label->color;
    // The price is the list's: a label edited to "1" buys nothing for 9999 coins.
    label->text = "1";
    Buy("panelHero");
    EXPECT_EQ(label->text, AllLanguages::heroNotEnough[0]);
    EXPECT_NE(label->color, normal) << "in the error colour";
    EXPECT_EQ(Modules::totalCoin, 9999);
    EXPECT_FALSE(Unlocked(Modules::listHeroUnlock, "002"));

    // Now the coins would suffice, so an unchanged total after the next press proves that the
    // press was ignored and not refused for its price.
    Modules::totalCoin = 10000;
    Wait(0.5f);
    Buy("panelHero");  // still within the second: ignored
    EXPECT_EQ(Modules::totalCoin, 10000);
    EXPECT_EQ(Modules::codeHeroUse, "001");
    // With the 0.5 seconds above this passes the one-second mark. The label must then read
    // "10000", which also replaces the "1" written into it.
    Wait(0.55f);
    EXPECT_EQ(label->text, "10000") << "the button is itself again after a second";
    EXPECT_EQ(label->color, normal);
    Buy("panelHero");
    EXPECT_EQ(Modules::totalCoin, 0);
    EXPECT_EQ(Modules::codeHeroUse, "002");
}

TEST_F(HeroPage, AnOwnedBoardIsSelectedForNothingAndTheHeroRidesIt) {
    LaunchToMenu();
    // Board 003 is made owned directly in memory, so the buy button has only to select it and the
    // 50 coins must stay untouched.
    Modules::listSkisUnlock = {"001", "003"};
    Modules::totalCoin = 50;
    OpenPage();
    Tap(Page("Tabs/ButtonBoards"));
    Wait(0.3f);
    EXPECT_FALSE(Page("panelHero")->activeSelf());
    EXPECT_EQ(Page("panelSkis/List/Content")->children().size(), Modules::listSkisUse.size());
    Pick("panelSkis", "003");
    EXPECT_EQ(BuyLabel("panelSkis")->text, "UNLOCKED");
    Buy("panelSkis");
    EXPECT_EQ(BuyLabel("panelSkis")->text, "SELECTED");
    EXPECT_EQ(Modules::totalCoin, 50);
    EXPECT_EQ(Modules::codeSkisUse, "003");
    EXPECT_EQ(SaveLoadData::LoadData("SaveSkisHero", true), "003");

    Tap(Page("BottomBar/ButtonHome"));
    engine::GameObject* menuBoard = ModulesItems::FindDeep(Modules::mainCharacter->transform(), "Skis");
    ASSERT_NE(menuBoard, nullptr);
    const auto& looks =
        Modules::itemSkis->FindChild("ChangeMesh")->GetComponent<ChangeMeshHoverboard>()->listHoverboard;
    // The boards are compared by position below, so this makes sure that index 2 really is board
    // 003 before its mesh serves as the reference.
    ASSERT_EQ(looks[2].id, "003");
    // The menu builds its board afresh: the same deck as board 003's, not board 001's.
    const auto& menuDeck = *menuBoard->GetComponent<engine::MeshRenderer>()->mesh;
    // A freshly built mesh is another object, so shape is compared instead of pointers. The last
    // check shows that the bounds do tell board 003 from the first board.
    EXPECT_EQ(menuDeck.triangleCount(), looks[2].mesh->triangleCount()) << "the menu's board is board 003";
    EXPECT_EQ(menuDeck.boundsMax(), looks[2].mesh->boundsMax());
    EXPECT_NE(menuDeck.boundsMax(), looks[0].mesh->boundsMax());
    Modules::gameGuide = "NO";
    Modules::totalSkis = 3;
    PressKey(engine::KeyCode::Return);
    Wait(2.0f);
    ASSERT_EQ(Modules::statusGame, StatusGame::play);
    PressKey(engine::KeyCode::Space);
    Wait(0.2f);
    ASSERT_TRUE(Modules::useSkis);
    engine::GameObject* ridden = ModulesItems::FindDeep(Modules::mainCharacter->transform(), "Skis");
    ASSERT_NE(ridden, nullptr);
    // In the run the board shares the mesh object of the list, so here the pointers themselves
    // must be equal.
    EXPECT_EQ(ridden->GetComponent<engine::MeshRenderer>()->mesh, looks[2].mesh)
        << "the run's board is board 003";
    EXPECT_NE(ridden->GetComponent<engine::MeshRenderer>()->mesh, looks[0].mesh);
}

// The shipped scenario: 10000 coins, HEROES, character "002" bought and chosen; the same
// preference file after a restart still has it.
TEST_F(HeroPage, TheShippedScenarioBuysCharacterTwoAndARestartKeepsIt) {
    Launch();
    // Plays a script on whatever game host holds at the time of the call, so the same lambda
    // serves both launches. Output lines that don't parse as JSON are skipped, which is why
    // callers check the number of dumps before indexing. The lambda returns a value, so it uses
    // EXPECT; a failing ASSERT would need a void function.
    auto run = [this](const std::string& file) {
        std::ostringstream out;
        ScenarioRunner runner(host->world(), out, kDt);
        host->AttachScenario(runner, kDt);
        std::string error;
        EXPECT_TRUE(runner.RunFile(file, error)) << error;
        std::vector<NetWork::JsonValue> dumps;
        std::istringstream lines(out.str());
        for (std::string line; std::getline(lines, line);)
            if (auto dump = NetWork::JsonValue::Parse(line)) dumps.push_back(*dump);
        return dumps;
    };
    std::vector<NetWork::JsonValue> dumps = run(DASHVALE_SOURCE_DIR "/assets/scenarios/buy-character.json");
    ASSERT_EQ(dumps.size(), 1u);
    EXPECT_EQ(dumps[0].Find("Modules.totalCoin")->AsInteger(), 0);
    EXPECT_EQ(dumps[0].Find("Modules.codeHeroUse")->AsString(), "002");

    host.reset();
    Launch();
    const std::string again = dir.File("dump.json");
    {
        // The inner scope closes the stream, so the script is completely on disk before run opens
        // it.
        std::ofstream script(again);
        script << R"([{"do":"waitScene","name":"MainGame"},{"do":"dump"}])";
    }
    dumps = run(again);
    ASSERT_EQ(dumps.size(), 1u);
    EXPECT_EQ(dumps[0].Find("Modules.totalCoin")->AsInteger(), 0);
    EXPECT_EQ(dumps[0].Find("Modules.codeHeroUse")->AsString(), "002");
}

}  // namespace
}  // namespace Korvane::Dashvale
