#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameFixture.h"
#include "content/scenes/UiDialog.h"
#include "engine/anim/Animator.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/ui/Font.h"
#include "engine/ui/Text.h"
#include "meta/AllLanguages.h"
#include "meta/ButtonLanguage.h"
#include "meta/LanguageFont.h"
#include "meta/MessageListLanguage.h"
#include "meta/Modules.h"
#include "meta/SaveLoadData.h"

namespace Korvane::Dashvale {
namespace {

using engine::GameObject;
using Strings = std::vector<std::string>;

// Index of Arabic in the AllLanguages tables, where its short code is "SA". The tests read several
// of these tables with it, so it has to change if the languages are reordered.
constexpr int kArabic = 6;

class MainGameScene : public scenetest::GameFixture {
  protected:
    GameObject* Picker() { return Ui("Dialogs/MessageListLanguage"); }
    engine::Text* Label(const std::string& path) { return Ui(path)->GetComponent<engine::Text>(); }
    engine::Text* TapToPlay() { return Label("Pages/containMainGame/MenuLayer/ButtonTapToPlay/Text"); }
    engine::Text* LanguageName() { return Label("Pages/containMainGame/MenuLayer/ButtonLanguage/Text"); }
    // The picker's entries are named "Item" plus the short code, so "SA" finds "ItemSA"; plain
    // "Item" is the hidden template.
    GameObject* Entry(const char* code) {
        return Ui(std::string("Dialogs/MessageListLanguage/Panel/Content/Item") + code);
    }
};

TEST_F(MainGameScene, PickingArabicStoresItRefreshesTheMenuAndClosesThePickerWithItsAnimation) {
    LaunchToMenu();
    EXPECT_EQ(TapToPlay()->text, "Tap to play");
    Tap(Ui("Pages/containMainGame/MenuLayer/ButtonLanguage"));
    ASSERT_EQ(host->ShownDialogs(), Strings{"MessageListLanguage"});
    // Gives the opening animation time to end before entries are measured and tapped.
    Wait(0.3f);

    // One entry per language, each in its own name and font; the template stays hidden.
    EXPECT_FALSE(Ui("Dialogs/MessageListLanguage/Panel/Content/Item")->activeSelf());
    for (int i = 0; i < AllLanguages::languageCount; ++i) {
        GameObject* entry = Entry(AllLanguages::listLangShort[static_cast<size_t>(i)].data());
        ASSERT_NE(entry, nullptr);
        EXPECT_TRUE(entry->activeInHierarchy());
        auto* name = entry->FindChild("Name")->GetComponent<engine::Text>();
        EXPECT_EQ(name->text, AllLanguages::listLanguage[static_cast<size_t>(i)]);
        EXPECT_EQ(name->font, LanguageFont::A(i));
        // This index ties the entry to its language, so it has to agree with the row the name and
        // font came from.
        EXPECT_EQ(entry->GetComponent<ButtonLanguage>()->indexLang, i);
        EXPECT_GE(entry->GetComponent<engine::RectTransform>()->size().y, 44.0f) << "a finger-sized target";
    }

    // Tap steps one frame for the press and one for the release, so the choice has already been
    // handled when the next line runs.
    Tap(Entry("SA"));
    EXPECT_EQ(Modules::indexLanguage, kArabic);
    EXPECT_EQ(SaveLoadData::LoadData("SaveSetLanguage", true), "SA");
    // A second store opened on the same path reads what is in the file, which a value held only in
    // the running game's memory would not pass.
    EXPECT_EQ(engine::PreferenceStore(storePath).GetString("SaveSetLanguage"), "SA") << "flushed to the file";
    EXPECT_EQ(TapToPlay()->text, AllLanguages::menuTapToPlay[kArabic]);
    EXPECT_EQ(TapToPlay()->font, LanguageFont::A(kArabic));
    EXPECT_EQ(TapToPlay()->font->name(), "Noto Sans Arabic Bold");
    EXPECT_EQ(LanguageName()->text, "عربى");

    // Closing is animated: still shown right after the tap, hidden once the animation ends.
    EXPECT_TRUE(Picker()->activeSelf());
    EXPECT_TRUE(Picker()->GetComponent<engine::Animator>()->IsName("Close"));
    Wait(0.3f);
    EXPECT_FALSE(Picker()->activeSelf());
    EXPECT_EQ(host->ShownDialogs(), Strings{});
}

TEST_F(MainGameScene, ARestartStartsInTheStoredLanguageAndAnUnknownCodeInEnglish) {
    LaunchToMenu();
    Picker()->GetComponent<MessageListLanguage>()->OpenListLanguage();
    Step();
    Tap(Entry("SA"));

    // Relaunch sets the in-memory index back to 0, so finding Arabic afterwards shows that it was
    // read from the store.
    Relaunch();
    ASSERT_TRUE(host->RunUntilScene("MainGame", 10.0f, kDt));
    EXPECT_EQ(Modules::indexLanguage, kArabic);
    EXPECT_EQ(TapToPlay()->text, AllLanguages::menuTapToPlay[kArabic]);
    EXPECT_EQ(TapToPlay()->font, LanguageFont::A(kArabic));

    // Replaces the stored "SA" with a code that is in no language row, using the same key the
    // picker writes.
    SaveLoadData::SaveData("SaveSetLanguage", "XX", true);
    Relaunch();
    Modules::indexLanguage = 3;  // whatever was in memory, an unknown code means English
    ASSERT_TRUE(host->RunUntilScene("MainGame", 10.0f, kDt));
    EXPECT_EQ(Modules::indexLanguage, 0);
    EXPECT_EQ(TapToPlay()->text, "Tap to play");
}

TEST_F(MainGameScene, F2OpensThePickerAndTheBackKeyClosesOnlyTheDialogInFront) {
    LaunchToMenu();
    PressKey(engine::KeyCode::F2);
    EXPECT_EQ(host->ShownDialogs(), Strings{"MessageListLanguage"});
    Wait(0.3f);
    PressKey(engine::KeyCode::Escape);
    Wait(0.3f);
    EXPECT_EQ(host->ShownDialogs(), Strings{});
    EXPECT_EQ(host->ShownPages(), Strings{"containMainGame"})
        << "the key closed the dialog, nothing behind it";

    // Two dialogs: the one drawn last is in front and takes the key; the other stays.
    Ui("Dialogs/mesSaveMeBox")->GetComponent<UiDialog>()->Open();
    PressKey(engine::KeyCode::F2);
    Wait(0.3f);
    // The dialog in front comes last in this list, so the first Escape removes the picker and the
    // second removes mesSaveMeBox.
    EXPECT_EQ(host->ShownDialogs(), (Strings{"mesSaveMeBox", "MessageListLanguage"}));
    PressKey(engine::KeyCode::Escape);
    Wait(0.3f);
    EXPECT_EQ(host->ShownDialogs(), Strings{"mesSaveMeBox"});
    PressKey(engine::KeyCode::Escape);
    Wait(0.3f);
    EXPECT_EQ(host->ShownDialogs(), Strings{});
}

TEST_F(MainGameScene, TheMenuShowsTheCountsAndATapOnPlayStartsTheRun) {
    LaunchToMenu();
    EXPECT_EQ(Label("Pages/containMainGame/MenuLayer/KeyCounter/Count")->text, "0");
    EXPECT_EQ(Label("Pages/containMainGame/MenuLayer/SkisCounter/Count")->text, "5");
    // Only the shared count is changed; the label has to notice it by itself and go from "0" to
    // "12".
    Modules::totalKey = 12;
    Wait(2.5f);  // a new count follows its "+N" effect
    EXPECT_EQ(Label("Pages/containMainGame/MenuLayer/KeyCounter/Count")->text, "12");
    EXPECT_EQ(Modules::statusGame, StatusGame::menu);
    Tap(Ui("Pages/containMainGame/MenuLayer/ButtonTapToPlay"));
    // The page's animation reaches its event a few frames after the tap.
    for (int frame = 0; Modules::statusGame == StatusGame::menu && frame < 120; ++frame) Step();
    // The loop gives up after 120 frames, 2 seconds of game time, so a run that never starts fails
    // here instead of hanging the test.
    EXPECT_EQ(Modules::statusGame, StatusGame::start);
}

// HandleGameOver through the real main scene: the page it opens is the one shown, its page was
// started once, and the back key (or its home button) leads back to the main page.
TEST_F(MainGameScene, TheEndOfARunOpensTheRightPage) {
    LaunchToMenu();
    struct Case {
        const char* what;
        float score;
        int boxes;
        const char* page;
    };
    const Case cases[] = {
        {"a new best score", 500.0f, 0, "containHighScore"},
        {"the same score with a mystery box", 500.0f, 1, "containOpenBox"},
        {"a lower score without boxes", 50.0f, 0, "containAchievement"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Modules::scorePlayer = c.score;
        Modules::totalMysteryBox = c.boxes;
        Modules::nextPageOpenBox = "";
        Modules::HandleGameOver();
        Step();
        EXPECT_EQ(host->ShownPages(), Strings{c.page});
        if (std::string(c.page) == "containOpenBox") {
            EXPECT_EQ(Modules::nextPageOpenBox, "ShowAchievement");
            // The back key is the page's tap: it opens the box, and after the reward it moves on.
            PressKey(engine::KeyCode::Escape);
            Wait(1.1f);
            EXPECT_EQ(Modules::totalMysteryBox, 0);
            PressKey(engine::KeyCode::Escape);
            EXPECT_EQ(host->ShownPages(), Strings{"containAchievement"});
        } else if (std::string(c.page) == "containHighScore") {
            // The back key is the record page's tap: on to the results without boxes.
            PressKey(engine::KeyCode::Escape);
            EXPECT_EQ(host->ShownPages(), Strings{"containAchievement"});
        }
        PressKey(engine::KeyCode::Escape);
        EXPECT_EQ(host->ShownPages(), Strings{"containMainGame"});
    }
    EXPECT_EQ(Modules::totalScore, 500.0f);
}

}  // namespace
}  // namespace Korvane::Dashvale
