/*
 * Checks how Modules counts mission items and challenge letters, pays the reward and turns the
 * active record into the completed one. The fixture builds the panels, icons and a page probe and
 * hangs them into the static fields of Modules. A test then activates a semicolon-separated
 * record, feeds pick-ups through AddProgressMissions or AddProgressChallenge, or grants a reward
 * directly through BonusMissionsChallenge. Results are read from the Modules fields, from the
 * stored values through OnDisk and from what the panels show. Because that state is static, SetUp
 * has to overwrite whatever an earlier test left behind.
 */
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "MetaTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "meta/LanguageFont.h"
#include "meta/Modules.h"

namespace Korvane::Dashvale {
namespace {

using engine::GameObject;

// The main page's two operations the missions reach by name.
class PageProbe : public engine::Component {
  public:
    // The registered strings are the contract with Modules, which knows nothing of this type. A
    // name spelled differently here would leave the rebuild count at 0 and the hide timer without
    // a target.
    PageProbe() {
        RegisterMethod("ReCreateButtonItemBuys", &PageProbe::ReCreateButtonItemBuys);
        RegisterMethod("AudoHideChallenge", &PageProbe::AudoHideChallenge);
    }
    void ReCreateButtonItemBuys() { ++rebuilds; }
    void AudoHideChallenge() {
        // The panel is a static pointer that can be null, so it is tested before use.
        if (Modules::panelChallenge) Modules::panelChallenge->SetActive(false);
    }
    // Set back to 0 before each reward case, so that one rebuild can be told from none or from
    // several.
    int rebuilds = 0;
};

// Each call makes its own 1x1 opaque white texture. The pixels are equal but the texture pointers
// differ, so comparing an image's sprite with a list entry shows which entry was chosen.
engine::Sprite Picture() {
    const unsigned char pixel[4] = {255, 255, 255, 255};
    engine::Sprite sprite;
    sprite.texture = std::make_shared<engine::Texture>(1, 1, pixel);
    return sprite;
}

// Returns the new component rather than its object; a caller that needs the object goes back
// through gameObject(). A null parent is allowed and is used for the page.
template <class T>
T* Add(const std::string& name, GameObject* parent) {
    return GameObject::Create(name, parent)->AddComponent<T>();
}

// Compares all four channels at once by the length of their difference, with a small tolerance for
// float rounding.
bool SameColor(glm::vec4 a, glm::vec4 b) {
    return glm::length(a - b) < 1e-4f;
}

// The run's three panels as the scene lays them out, the reward icons, three mission item
// kinds and a main page, on a fresh store.
class ModulesMissionsTest : public metatest::StoreTest {
  protected:
    void SetUp() override {
        StoreTest::SetUp();
        GameObject* missions = GameObject::Create("panelMissions");
        missionIcon = Add<engine::Image>("IconMissions", missions);
        missionText = Add<engine::Text>("TextMissions", missions);
        GameObject* challenge = GameObject::Create("panelChallenge");
        letters = GameObject::Create("Content", challenge);
        // This label is the hidden template for the letters. It starts inactive, so ShownLetters
        // does not count it.
        Add<engine::Text>("Text", letters)->gameObject()->SetActive(false);
        GameObject* bonus = GameObject::Create("panelBonus");
        GameObject::Create("Glow", bonus);
        GameObject* content = GameObject::Create("Content", bonus);
        bonusIcon = Add<engine::Image>("Icon", content);
        bonusValue = Add<engine::Text>("TextValue", content);
        bonusTitle = Add<engine::Text>("TextTitle", content);
        // The panels start hidden, so a panel found active later was shown by the code under test.
        for (GameObject* panel : {missions, challenge, bonus}) panel->SetActive(false);
        Modules::panelMissions = missions;
        Modules::panelChallenge = challenge;
        Modules::panelBonus = bonus;
        page = Add<PageProbe>("RunInput", nullptr);
        Modules::pageMainGame = page;

        Modules::listIconBonus.clear();
        // One picture for each reward kind, 0 to 4: coins, keys, skis, head starts and score
        // boosters. The position in the list is the kind number.
        for (int i = 0; i < 5; ++i) Modules::listIconBonus.push_back(Picture());
        // Three kinds make index 2, which most records here use, the last valid one.
        Modules::listMissions.assign(3, ListMissionsClass{});
        for (auto& kind : Modules::listMissions) kind.icon = Picture();

        Modules::dataMissionsUse.clear();
        Modules::dataMissionsOld.clear();
        Modules::dataChallengeUse.clear();
        Modules::dataChallengeOld.clear();
        Modules::newMissions = Modules::newChallenge = true;
        // These totals are the base for the sums below: 1000 coins plus a reward of 200 must give
        // 1200, and 10 keys plus 3 must give 13.
        Modules::totalCoin = 1000;
        Modules::totalKey = 10;
        Modules::totalSkis = 5;
        Modules::totalHeadStart = 0;
        Modules::totalScoreBooster = 0;
        Modules::indexLanguage = 0;
    }
    void TearDown() override {
        // The lists are static and their sprites share ownership of the textures, so without this
        // the textures would outlive the test.
        Modules::listIconBonus.clear();
        Modules::listMissions.clear();
        StoreTest::TearDown();
    }

    // Accepting a record, as the dialogs do, and the run reset that follows.
    void ActivateMission(const std::string& record) {
        // The record has to be in place before the reset, which parses it. "a;b;2;5;0;250" means
        // item kind 2, five items to take, reward kind 0 and amount 250.
        Modules::dataMissionsUse = record;
        Modules::ResetMissions();
    }
    void ActivateChallenge(const std::string& record) {
        // "a;b;RUN;1;2,5" asks for R, U, N and pays reward kind 1, with an amount drawn from 2 up
        // to but not including 5.
        Modules::dataChallengeUse = record;
        Modules::ResetChallenge();
    }
    // Keeps the order of the children, so entry i is letter i of the word. The pointers do not own
    // the labels, so take the list again after the panel has been refilled.
    std::vector<GameObject*> ShownLetters() const {
        std::vector<GameObject*> shown;
        for (const auto& child : letters->children())
            if (child->activeSelf()) shown.push_back(child.get());
        return shown;
    }

    // Built with the fixture, so it exists before SetUp creates the first object, and it is
    // destroyed after TearDown. The pointers below do not own what they point to.
    engine::World world;
    engine::Image* missionIcon = nullptr;
    engine::Text* missionText = nullptr;
    GameObject* letters = nullptr;
    engine::Image* bonusIcon = nullptr;
    engine::Text* bonusValue = nullptr;
    engine::Text* bonusTitle = nullptr;
    PageProbe* page = nullptr;
};

TEST_F(ModulesMissionsTest, MissionCountsItsItemsThenPaysRoundedCoinsAndBecomesTheCompletedRecord) {
    const std::string record = "a;b;2;5;0;250";
    ActivateMission(record);
    // Stops one short of the five required, so that the checks below show nothing is paid or
    // archived early.
    for (int taken = 1; taken <= 4; ++taken) Modules::AddProgressMissions();
    EXPECT_EQ(Modules::runItemMissions, 4);
    EXPECT_TRUE(Modules::panelMissions->activeSelf());
    EXPECT_EQ(missionText->text, "4/5");
    EXPECT_EQ(missionIcon->sprite, Modules::listMissions[2].icon);
    EXPECT_EQ(Modules::totalCoin, 1000);
    EXPECT_FALSE(Modules::panelBonus->activeSelf());

    Modules::AddProgressMissions();
    EXPECT_EQ(Modules::totalCoin, 1200) << "2.5 hundreds go to the even 2";
    EXPECT_EQ(OnDisk("SaveCoin"), "1200");
    // The finished record moves to the old slot and the active slot is emptied, both in memory and
    // on disk. If only memory changed, the next launch would load the mission as active again.
    EXPECT_EQ(Modules::dataMissionsOld, record);
    EXPECT_EQ(OnDisk("SaveDataMissionsOld"), record);
    EXPECT_EQ(Modules::dataMissionsUse, "");
    EXPECT_EQ(OnDisk("SaveDataMissions"), "");
    EXPECT_FALSE(Modules::newMissions);
    EXPECT_FALSE(Modules::panelMissions->activeSelf());
    EXPECT_TRUE(Modules::panelBonus->activeSelf());
    EXPECT_EQ(bonusIcon->sprite, Modules::listIconBonus[0]);
    EXPECT_EQ(bonusValue->text, "x200");
    // A mission reward carries no title, so the title object must be hidden.
    EXPECT_FALSE(bonusTitle->gameObject()->activeSelf());

    // With no mission active, the finished one's counters pay nothing again.
    for (int more = 0; more < 6; ++more) Modules::AddProgressMissions();
    // Six pick-ups are more than the five the finished mission needed. If the reset armed the old
    // counters again with an empty record, the total would be reached and paid twice.
    Modules::ResetMissions();
    for (int more = 0; more < 6; ++more) Modules::AddProgressMissions();
    EXPECT_EQ(Modules::totalCoin, 1200);
    EXPECT_FALSE(Modules::panelMissions->activeSelf());
}

// The first record has one item counted when the second replaces it directly. The next pick-up
// must notice the change, parse the new fields and start from zero, giving 1/2. The second item
// then pays 3 keys: 10 + 3 = 13.
TEST_F(ModulesMissionsTest, ARecordMadeActiveWithoutARunResetIsCountedFromItsOwnFields) {
    ActivateMission("a;b;2;5;0;250");
    Modules::AddProgressMissions();
    // A scenario's "set" step or a dialog in the menu: no run reset before the next pick-up.
    Modules::dataMissionsUse = "c;d;1;2;1;3";
    Modules::AddProgressMissions();
    EXPECT_EQ(missionText->text, "1/2");
    EXPECT_EQ(missionIcon->sprite, Modules::listMissions[1].icon);
    Modules::AddProgressMissions();
    EXPECT_EQ(Modules::totalKey, 13);
    EXPECT_EQ(Modules::dataMissionsOld, "c;d;1;2;1;3");
}

TEST_F(ModulesMissionsTest, EveryRewardKindIsAddedCappedWrittenAndShown) {
    struct Case {
        int kind;
        int amount;
        int before;
        int after;
        // The amount granted, after coin rounding but before the cap. With 9990 skis, a reward of
        // 15 shows x15 although only 9 fit below 9999.
        const char* shown;
        const char* key;
        // Points at the static total, so one loop can set it up and check it for every kind.
        int* total;
        bool rebuildsButtons;
    };
    // Coins are rounded to whole hundreds, halves to even, with 100 as the least: 149 gives 100
    // and 350 gives 400. The other kinds are added as they are and then capped: skis at 9999, head
    // starts at 10 (3 + 10) and score boosters at 7 (2 + 7).
    const Case cases[] = {
        {0, 40, 1000, 1100, "x100", "SaveCoin", &Modules::totalCoin, false},  // below 100 becomes 100
        {0, 250, 1000, 1200, "x200", "SaveCoin", &Modules::totalCoin, false},
        {0, 350, 1000, 1400, "x400", "SaveCoin", &Modules::totalCoin, false},  // 3.5 goes to the even 4
        {0, 149, 1000, 1100, "x100", "SaveCoin", &Modules::totalCoin, false},
        {0, 5000, 0, 5000, "x5000", "SaveCoin", &Modules::totalCoin, false},
        {1, 15, 10, 25, "x15", "SaveKey", &Modules::totalKey, false},
        {1, 5, INT_MAX - 1, INT_MAX, "x5", "SaveKey", &Modules::totalKey, false},  // no wrap-around
        {2, 15, 9990, 9999, "x15", "SaveSkis", &Modules::totalSkis, false},
        {2, 3, 4, 7, "x3", "SaveSkis", &Modules::totalSkis, false},
        {3, 10, 3, 10, "x10", "SaveHeadStart", &Modules::totalHeadStart, true},
        {3, 2, 1, 3, "x2", "SaveHeadStart", &Modules::totalHeadStart, true},
        {4, 7, 2, 7, "x7", "SaveScoreBooster", &Modules::totalScoreBooster, true},
        {4, 1, 0, 1, "x1", "SaveScoreBooster", &Modules::totalScoreBooster, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " +" + std::to_string(c.amount));
        *c.total = c.before;
        // The counter and the panel are put back for each row, so a row cannot pass on what the
        // one before it did.
        page->rebuilds = 0;
        Modules::panelBonus->SetActive(false);
        Modules::BonusMissionsChallenge(c.kind, "", c.amount, glm::vec3(0.0f));
        EXPECT_EQ(*c.total, c.after);
        EXPECT_EQ(OnDisk(c.key), std::to_string(c.after));
        EXPECT_TRUE(Modules::panelBonus->activeSelf());
        EXPECT_EQ(bonusIcon->sprite, Modules::listIconBonus[static_cast<size_t>(c.kind)]);
        EXPECT_EQ(bonusValue->text, c.shown);
        EXPECT_EQ(page->rebuilds, c.rebuildsButtons ? 1 : 0);
    }
}

// The second reward has an empty title, so it must hide the title that the first one left visible.
TEST_F(ModulesMissionsTest, ATitledRewardShowsItsTitleInTheLanguagesFirstFont) {
    Modules::indexLanguage = 3;
    Modules::BonusMissionsChallenge(0, "Bonus road", 5000, glm::vec3(0.0f));
    EXPECT_TRUE(bonusTitle->gameObject()->activeSelf());
    EXPECT_EQ(bonusTitle->text, "Bonus road");
    EXPECT_EQ(bonusTitle->font, LanguageFont::A(3));
    Modules::BonusMissionsChallenge(1, "", 2, glm::vec3(0.0f));
    EXPECT_FALSE(bonusTitle->gameObject()->activeSelf());
}

TEST_F(ModulesMissionsTest, ARewardTheGameDoesNotKnowGrantsNothingAndSaysWhy) {
    // Created ahead of the calls so that their messages are captured.
    metatest::LogCapture log;
    // -1 and 5 lie just outside the valid kinds 0 to 4. The call after this loop has a valid kind
    // but a negative amount, which must be refused as well.
    for (int kind : {-1, 5}) Modules::BonusMissionsChallenge(kind, "", 300, glm::vec3(0.0f));
    Modules::BonusMissionsChallenge(1, "", -3, glm::vec3(0.0f));
    EXPECT_EQ(Modules::totalCoin, 1000);
    EXPECT_EQ(Modules::totalKey, 10);
    EXPECT_FALSE(Modules::panelBonus->activeSelf());
    EXPECT_TRUE(log.AnyContains("kind 5"));
    EXPECT_TRUE(log.AnyContains("-3"));
}

TEST_F(ModulesMissionsTest, ChallengeTakesLettersInOrderOnlyAndPaysTheKeysFixedWhenItBecameActive) {
    const std::string record = "a;b;RUN;1;2,5";
    ActivateChallenge(record);
    // Read once the record is active, because the amount is random. Every later check compares
    // with this value.
    const int reward = Modules::totalBonusChallenge;
    for (int run = 0; run < 5; ++run) Modules::ResetChallenge();  // later runs keep the draw

    Modules::AddProgressChallenge("U", 1);
    EXPECT_TRUE(Modules::listTextColect.empty()) << "U before R is ignored";
    EXPECT_TRUE(Modules::panelChallenge->activeSelf());
    // Even a letter that is not accepted shows the panel and leaves a delayed call pending to hide
    // it again.
    EXPECT_TRUE(page->IsInvoking("AudoHideChallenge"));
    Modules::AddProgressChallenge("R", 0);
    Modules::AddProgressChallenge("N", 2);
    Modules::AddProgressChallenge("R", 0);
    // N came before U, and the second R was no longer the next letter, so the list still holds
    // just the first R.
    EXPECT_EQ(Modules::listTextColect, std::vector<std::string>{"R"});
    Modules::AddProgressChallenge("U", 1);
    EXPECT_EQ(Modules::totalKey, 10);
    Modules::AddProgressChallenge("N", 2);

    EXPECT_EQ(Modules::totalKey, 10 + reward);
    EXPECT_EQ(OnDisk("SaveKey"), std::to_string(10 + reward));
    EXPECT_EQ(bonusValue->text, "x" + std::to_string(reward));
    EXPECT_EQ(bonusIcon->sprite, Modules::listIconBonus[1]);
    EXPECT_EQ(Modules::dataChallengeOld, record);
    EXPECT_EQ(OnDisk("SaveDataChallengeOld"), record);
    EXPECT_EQ(Modules::dataChallengeUse, "");
    EXPECT_EQ(OnDisk("SaveDataChallenge"), "");
    EXPECT_FALSE(Modules::newChallenge);
    EXPECT_FALSE(Modules::panelChallenge->activeSelf());

    // Letters after the end pay nothing.
    Modules::AddProgressChallenge("N", 2);
    Modules::AddProgressChallenge("R", 0);
    EXPECT_EQ(Modules::totalKey, 10 + reward);
}

TEST_F(ModulesMissionsTest, TheChallengeRewardIsTwoThreeOrFourKeys) {
    std::set<int> drawn;
    for (int i = 0; i < 80; ++i) {
        // The id changes each round because an unchanged record keeps its drawn reward. With 80
        // separate draws, missing one of three equally likely values is practically impossible.
        ActivateChallenge("id" + std::to_string(i) + ";b;RUN;1;2,5");
        drawn.insert(Modules::totalBonusChallenge);
    }
    EXPECT_EQ(drawn, (std::set<int>{2, 3, 4}));
}

TEST_F(ModulesMissionsTest, ChallengePanelShowsEveryLetterCollectedInYellowTheRestInDarkBlue) {
    const glm::vec4 yellow{1.0f, 0.922f, 0.016f, 1.0f};
    const glm::vec4 blue{0.0f, 0.157f, 0.275f, 1.0f};
    ActivateChallenge("a;b;RUN;1;2,5");
    Modules::AddProgressChallenge("R", 0);
    Modules::UpdateValueChallenge();  // a second fill replaces the first, it does not add to it
    // The children are counted after a step, so that labels whose removal waits for the end of the
    // frame are gone. Four remain: the template and three letters.
    world.Step(0.02f);

    GameObject* letterTemplate = letters->FindChild("Text");
    ASSERT_NE(letterTemplate, nullptr);
    EXPECT_FALSE(letterTemplate->activeSelf());
    EXPECT_EQ(letters->children().size(), 4u);
    const std::vector<GameObject*> shown = ShownLetters();
    // Fatal on purpose: the loop below indexes a table of three texts, and a longer list would
    // read past its end.
    ASSERT_EQ(shown.size(), 3u);
    const char* text[] = {"R", "U", "N"};
    for (size_t i = 0; i < shown.size(); ++i) {
        const auto* label = shown[i]->GetComponent<engine::Text>();
        EXPECT_EQ(label->text, text[i]);
        EXPECT_TRUE(SameColor(label->color, i == 0 ? yellow : blue)) << i;
    }
}

}  // namespace
}  // namespace Korvane::Dashvale
