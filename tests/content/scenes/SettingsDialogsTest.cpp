/*
 * Drives the settings, pause, language and not-enough-keys dialogs of the real game with taps and
 * key presses, then checks the labels on screen, the static fields of Modules and the saved data.
 * Every test starts from the menu, and a run is imitated by setting Modules::statusGame instead of
 * playing one. Dialogs need time to open and close, so waits stand between the presses. Pausing
 * works through Time::timeScale, which is therefore checked, and in places put back by hand, along
 * the way.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameFixture.h"
#include "content/scenes/UiDialog.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "meta/AllLanguages.h"
#include "meta/MessageBuyKeys.h"
#include "meta/MessageListLanguage.h"
#include "meta/SaveLoadData.h"

namespace Korvane::Dashvale {
namespace {

using Strings = std::vector<std::string>;

class SettingsDialogs : public scenetest::GameFixture {
  protected:
    // The path must lead to an object with a Text component, as the result is used without a
    // check.
    std::string Text(const std::string& path) { return Ui(path)->GetComponent<engine::Text>()->text; }
    void OpenSettings() {
        Tap(Ui("Pages/containMainGame/MenuLayer/ButtonSetting"));
        Wait(0.3f);
    }
    static constexpr const char* kRows = "Dialogs/mesSetting/Panel/";
    // For example, "RowMusic" reads Dialogs/mesSetting/Panel/RowMusic/ButtonValue/Text.
    std::string Value(const char* row) { return Text(std::string(kRows) + row + "/ButtonValue/Text"); }
    void TapValue(const char* row) { Tap(Ui(std::string(kRows) + row + "/ButtonValue")); }
    int PlayingSources() const {
        int playing = 0;
        // Entries of the list may be null and are skipped.
        for (const auto& source : Modules::audioSource)
            if (source && source->isPlaying()) ++playing;
        return playing;
    }
};

TEST_F(SettingsDialogs, TheBackKeyPausesARunOpensTheSettingsOnTheMenuAndWaitsForAnyOpenDialog) {
    LaunchToMenu();
    PressKey(engine::KeyCode::Escape);
    EXPECT_EQ(host->ShownDialogs(), Strings{"mesSetting"});
    Wait(0.3f);
    PressKey(engine::KeyCode::Escape);
    Wait(0.3f);
    EXPECT_EQ(host->ShownDialogs(), Strings{}) << "the back key closes the settings, nothing opens";

    // The status alone decides what the back key does: the same press that opened the settings on
    // the menu now pauses.
    Modules::statusGame = StatusGame::play;
    PressKey(engine::KeyCode::Escape);
    EXPECT_EQ(host->ShownDialogs(), Strings{"mesPauseGame"});
    EXPECT_EQ(engine::Time::timeScale, 0.0f);
    EXPECT_EQ(Text("Dialogs/mesPauseGame/Panel/ButtonHome/Text"), AllLanguages::playGoHome[0]);
    // The dialog is hidden directly and not through Resume, so the time scale has to be restored
    // here; left at 0 it would fail the check in the loop below.
    engine::Time::timeScale = 1.0f;
    Ui("Dialogs/mesPauseGame")->SetActive(false);

    // Each listed dialog, shown during a run, keeps the key from pausing.
    for (const char* dialog : {"mesSaveMeBox", "mesNotEnoughKey", "bonusFirstBox", "rateBox", "shareFBBox",
                               "mesSetting", "mesCountTime", "MessageListLanguage"}) {
        SCOPED_TRACE(dialog);
        Ui(std::string("Dialogs/") + dialog)->SetActive(true);
        // A frame passes after each change of visibility, so the key press meets the new state and
        // no dialog carries over into the next round.
        Step();
        PressKey(engine::KeyCode::Escape);
        EXPECT_FALSE(Ui("Dialogs/mesPauseGame")->activeSelf());
        EXPECT_EQ(engine::Time::timeScale, 1.0f);
        Ui(std::string("Dialogs/") + dialog)->SetActive(false);
        Step();
    }
}

TEST_F(SettingsDialogs, ResumeCountsThreeTwoOneOnTheRealClockAndTheRunStaysFrozenUntilThen) {
    LaunchToMenu();
    Modules::statusGame = StatusGame::play;
    PressKey(engine::KeyCode::Escape);
    Wait(0.3f);
    // Read while already paused, so any later difference would mean that game time leaked through
    // the pause or the countdown.
    const float gameClock = engine::Time::time;
    Tap(Ui("Dialogs/mesPauseGame/Panel/ButtonResume"));
    EXPECT_EQ(Text("Dialogs/mesCountTime/TextStartIn"), "Resume in");

    Strings seen;
    int frames = 0;
    // Looked up from the root in every frame, because the number object goes away when the count
    // ends; the null result is what ends the loop.
    while (engine::GameObject* number = host->world().activeScene().FindRoot("Canvas")->FindChild(
               "Dialogs/mesCountTime/CountNumber")) {
        ASSERT_LT(++frames, 600) << "the countdown never ended";
        EXPECT_EQ(engine::Time::timeScale, 0.0f) << "frozen while a number shows";
        const std::string shown = number->FindChild("Number")->GetComponent<engine::Text>()->text;
        // A number stays up for many frames and is noted only when it changes: 3, 3, 2, 2, 1
        // becomes {"3", "2", "1"}.
        if (seen.empty() || seen.back() != shown) seen.push_back(shown);
        Step();
    }
    EXPECT_EQ(seen, (Strings{"3", "2", "1"}));
    EXPECT_EQ(engine::Time::time, gameClock) << "the game clock stood still through the count";
    EXPECT_EQ(engine::Time::timeScale, 1.0f);
    EXPECT_EQ(host->ShownDialogs(), Strings{}) << "the pause dialog and the countdown are gone";
    // The clock still equals the paused value when the loop ends; one more frame shows that it
    // runs again.
    Step();
    EXPECT_GT(engine::Time::time, gameClock);
}

TEST_F(SettingsDialogs, EachSettingChangesShowsItsValueAndIsStored) {
    LaunchToMenu();
    OpenSettings();
    const std::string high = AllLanguages::menuHigh[0], medium = AllLanguages::menuMedium[0],
                      low = AllLanguages::menuLow[0];
    EXPECT_EQ(Value("RowEffect"), high);
    // Starting from High, three taps go through the whole cycle and end on High again.
    const Strings expected{low, medium, high};
    Strings shown;
    for (int i = 0; i < 3; ++i) {
        TapValue("RowEffect");
        shown.push_back(Value("RowEffect"));
    }
    EXPECT_EQ(shown, expected) << "High, Low, Medium, High";

    // One tap on `row` must bring `field` to `after`, show the text found under `label` and store
    // the number under `key`. The field is a pointer so that it is read after the tap.
    struct Case {
        const char* row;
        int* field;
        int after;
        const char* label;
        const char* key;
    };
    const Case cases[] = {
        {"RowMusic", &Modules::volumeBackground, 0, "menuOff", "SaveSetVolumeBG"},
        {"RowCompetitor", &Modules::countryEnemy, 0, "menuFriend", "SaveCountryEnemy"},
        {"RowCurvedWorld", &Modules::curvedWorld, 0, "menuOff", "SaveCurvedWorld"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        TapValue(c.row);
        EXPECT_EQ(*c.field, c.after);
        EXPECT_EQ(Value(c.row), AllLanguages::Get(c.label, 0));
        EXPECT_EQ(SaveLoadData::LoadData(c.key, true), std::to_string(c.after));
    }
    EXPECT_FALSE(Ui(std::string(kRows) + "RowCurvedWorld/CurvedOn")->activeSelf());
    // The second tap returns this row to its first choice, so unlike the other two it is not left
    // at 0.
    TapValue("RowCompetitor");
    EXPECT_EQ(Value("RowCompetitor"), AllLanguages::menuCountry[0]);

    auto* slider =
        Ui(std::string(kRows) + "RowSensitivity/SliderSensitivity")->GetComponent<engine::Slider>();
    // The slider's 0 to 1 is stored as a rounded percentage. 0.625 is exactly 62.5 and must give
    // 62, so rounding halves up would fail here, while 62.6 gives 63. The last position leaves 0
    // for the check after the relaunch.
    for (auto [position, stored] : {std::pair{0.625f, 62}, std::pair{0.626f, 63}, std::pair{0.0f, 0}}) {
        slider->SetValue(position);
        EXPECT_EQ(Modules::valueSensitivity, stored) << position;
    }

    // From here the values can only come from what was saved. Effects read 0 because the three
    // taps ended on High.
    Relaunch();
    ASSERT_TRUE(host->RunUntilScene("MainGame", 10.0f, kDt));
    EXPECT_EQ(Modules::reducedEffect, 0);
    EXPECT_EQ(Modules::volumeBackground, 0);
    EXPECT_EQ(Modules::curvedWorld, 0);
    EXPECT_EQ(Modules::valueSensitivity, 0);
}

TEST_F(SettingsDialogs, SwitchingSoundsOffIsSilentAndSwitchingThemOnClicks) {
    LaunchToMenu();
    // The clip lasts 8820 / 44100 = 0.2 seconds, less than the waits below, so the click of the
    // settings button is over before the sources are counted.
    Modules::audioButton = engine::AudioClip::FromFloat("click", 44100, 1, std::vector<float>(8820, 0.1f));
    OpenSettings();
    Wait(0.3f);
    ASSERT_EQ(PlayingSources(), 0);
    // The new volume has to take effect before the click is decided: this press finds sounds
    // already off and stays silent, the next one finds them on and clicks.
    TapValue("RowSound");
    EXPECT_EQ(Modules::volumeAction, 0);
    EXPECT_EQ(Value("RowSound"), AllLanguages::menuOff[0]);
    EXPECT_EQ(PlayingSources(), 0) << "no click for the press that turned sounds off";
    TapValue("RowSound");
    EXPECT_EQ(Modules::volumeAction, 1);
    EXPECT_EQ(PlayingSources(), 1) << "the press that turned them on clicks";
}

TEST_F(SettingsDialogs, TheLanguageButtonOpensThePickerInFrontAndAChangeRelabelsTheDialogs) {
    LaunchToMenu();
    OpenSettings();
    TapValue("RowLanguage");
    Wait(0.3f);
    // The order counts: the picker has to come after the settings dialog it was opened from.
    EXPECT_EQ(host->ShownDialogs(), (Strings{"mesSetting", "MessageListLanguage"}));
    // A single tap both changes the language and closes the picker. Index 6 of the label arrays
    // below belongs to this item, as index 0 does to the starting language.
    Tap(Ui("Dialogs/MessageListLanguage/Panel/Content/ItemSA"));
    Wait(0.4f);
    EXPECT_EQ(host->ShownDialogs(), Strings{"mesSetting"});
    EXPECT_EQ(Value("RowLanguage"), "SA");
    EXPECT_EQ(Text("Dialogs/mesSetting/Panel/Title"), AllLanguages::menuSetting[6]);
    EXPECT_EQ(Text(std::string(kRows) + "RowMusic/Caption"), AllLanguages::menuBGMusic[6]);
    EXPECT_EQ(Text("Dialogs/mesPauseGame/Panel/ButtonHome/Text"), AllLanguages::playGoHome[6])
        << "the hidden pause dialog follows too";
}

TEST_F(SettingsDialogs, HomeFromThePauseBanksTheRunAndReturnsToTheMenu) {
    LaunchToMenu();
    Modules::statusGame = StatusGame::play;
    Modules::scorePlayer = 900.0f;
    Modules::coinPlayer = 40;
    // Remembered because the balance before the run is not assumed to be zero; the run's 40 coins
    // are added to it.
    const int coins = Modules::totalCoin;
    PressKey(engine::KeyCode::Escape);
    Wait(0.3f);
    Tap(Ui("Dialogs/mesPauseGame/Panel/ButtonHome"));
    // Leaving through Home has to undo the freeze as Resume does, or the menu would stand still.
    EXPECT_EQ(engine::Time::timeScale, 1.0f);
    EXPECT_EQ(Modules::totalScore, 900.0f);
    EXPECT_EQ(Modules::totalCoin, coins + 40);
    EXPECT_EQ(Modules::statusGame, StatusGame::menu);
    EXPECT_EQ(host->ShownDialogs(), Strings{});
    EXPECT_EQ(host->ShownPages(), Strings{"containMainGame"}) << "no result page";
}

TEST_F(SettingsDialogs, TheNotEnoughKeysDialogEndsTheRunThroughTheFirstBonusOnlyOnce) {
    LaunchToMenu();
    // The price in keys doubles with each rescue: 1, 2, 4, 8 for 0 to 3 earlier ones.
    EXPECT_EQ((std::vector<int>{MessageBuyKeys::NeedKeys(0), MessageBuyKeys::NeedKeys(1),
                                MessageBuyKeys::NeedKeys(3)}),
              (std::vector<int>{1, 2, 8}));
    auto* keys = Ui("Dialogs/mesNotEnoughKey")->GetComponent<MessageBuyKeys>();
    int bonusShown = 0;
    // Replaces the dialog's callback with a counter, so the test sees the hand-over to the bonus
    // without opening it.
    keys->showBonusFirst = [&bonusShown] { ++bonusShown; };
    for (int bonusFirst : {0, 1}) {
        SCOPED_TRACE(bonusFirst);
        Modules::bonusFirst = bonusFirst;
        Modules::statusGame = StatusGame::over;
        // One earlier rescue makes the price 2 keys, the number expected in the text below.
        Modules::timeSaveMe = 1;
        Ui("Dialogs/mesNotEnoughKey")->SetActive(true);
        keys->StartShowMessage();
        EXPECT_EQ(Text("Dialogs/mesNotEnoughKey/Panel/TextNeedKeys"), AllLanguages::playKeyNeed[0] + " 2");
        Tap(Ui("Dialogs/mesNotEnoughKey/Panel/ButtonCancel"));
        EXPECT_FALSE(Ui("Dialogs/mesNotEnoughKey")->activeSelf());
    }
    // Counted over both rounds: with bonusFirst at 0 Cancel goes to the bonus, with 1 it goes
    // straight to the results page.
    EXPECT_EQ(bonusShown, 1);
    EXPECT_EQ(host->ShownPages(), Strings{"containAchievement"}) << "the second run ended with its results";
}

}  // namespace
}  // namespace Korvane::Dashvale
