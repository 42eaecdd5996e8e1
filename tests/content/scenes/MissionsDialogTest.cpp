/*
 * Plays the missions and challenge dialogs end to end against a local HTTP service: a record is
 * served, fetched by opening the dialog from the menu, applied or cancelled, and completed by
 * pick-ups in a run. One semicolon-separated string carries the state: it is offered in
 * dataMissionsNew, active in dataMissionsUse and completed in dataMissionsOld, with the challenge
 * held in like-named fields. Malformed records and failing services must leave the dialog empty
 * and nothing active. The last test runs without the game and walks the shipped table through a
 * year of days.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "MissionServiceFixture.h"
#include "content/models/PickupModels.h"
#include "meta/AllLanguages.h"
#include "meta/SaveLoadData.h"
#include "meta/TextSplit.h"

namespace Korvane::Dashvale {
namespace {

using scenetest::LocalTime;

// GoogleTest builds a new fixture for each test, so each has its own back end and tables. The
// Modules values are statics and outlive it, so a test sets the flags it depends on.
class MissionsDialogScene : public scenetest::MissionServiceFixture {};

TEST_F(MissionsDialogScene, ARecordIsOfferedAcceptedCountedInARunPaidAndComesBackOnlyTheNextDay) {
    // Counting fields from 0: field 2 is the item kind (listMissions[2]), field 3 the number to
    // collect (x5), field 4 the reward kind (0, coins) and field 5 the amount (x250).
    const std::string record = "a;b;2;5;0;250";
    ServeMission(record);
    LaunchToMenu();
    // The service fixture switches this on, so it has to go off before the dialog opens and
    // fetches.
    Modules::autoGetMissions = false;  // offered, not taken at once

    MissionsController* dialog = OpenMissions();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(ShowsRecord(dialog));
    EXPECT_EQ(dialog->numRequire->text, "x5");
    EXPECT_EQ(dialog->numResult->text, "x250");
    EXPECT_TRUE(dialog->iconRequire->sprite == Modules::listMissions[2].icon);
    EXPECT_TRUE(dialog->iconResult->sprite == Modules::listIconBonus[0]);
    EXPECT_EQ(dialog->textApplyCancel->text, AllLanguages::menuApply[0]);
    EXPECT_EQ(dialog->imageButApplyCancel->color, dialog->colorApply);
    EXPECT_EQ(Modules::dataMissionsNew, record);
    EXPECT_EQ(Modules::dataMissionsUse, "") << "nothing is active before Apply";

    ClickApplyCancel(dialog);
    EXPECT_EQ(Modules::dataMissionsUse, record);
    EXPECT_EQ(SaveLoadData::LoadData("SaveDataMissions", true), record);
    EXPECT_EQ(dialog->textApplyCancel->text, AllLanguages::menuCancel[0]);
    EXPECT_EQ(dialog->imageButApplyCancel->color, dialog->colorCancel);
    Close(dialog);

    // Taken before the run, so that the payment shows as a difference.
    const int coins = Modules::totalCoin;
    StartRun();
    // Four of the five required items only raise the counter. The fifth completes the mission: it
    // pays, clears the active record and stores it as the old one.
    for (int i = 0; i < 4; ++i) TakeItem(TypeItems::missions);
    EXPECT_EQ(Modules::runItemMissions, 4);
    EXPECT_EQ(Modules::totalCoin, coins);
    TakeItem(TypeItems::missions);
    EXPECT_EQ(Modules::totalCoin, coins + 200) << "2.5 hundreds are paid as 2";
    EXPECT_EQ(Modules::dataMissionsUse, "");
    EXPECT_EQ(Modules::dataMissionsOld, record);

    // The same day the service still offers the completed record: refused.
    Modules::statusGame = StatusGame::menu;
    // The run was never ended, which is why the status is put back to menu by hand before the game
    // starts again.
    Relaunch();
    ASSERT_TRUE(host->RunUntilScene("MainGame", 10.0f, kDt));
    Wait(0.7f);
    dialog = OpenMissions();
    EXPECT_TRUE(ShowsEmpty(dialog));
    EXPECT_EQ(dialog->textNoContent->text, AllLanguages::menuNoMissions[0]);
    EXPECT_EQ(Modules::dataMissionsUse, "");

    // The next day it is a new mission again, and it is taken at once (nothing was active).
    engine::Device::Instance().SetClock([] { return LocalTime(2026, 3, 10, 9, 0, 0); });
    Relaunch();
    ASSERT_TRUE(host->RunUntilScene("MainGame", 10.0f, kDt));
    Wait(0.7f);
    Modules::autoGetMissions = true;
    dialog = OpenMissions();
    EXPECT_TRUE(ShowsRecord(dialog));
    EXPECT_EQ(Modules::dataMissionsUse, record);
    EXPECT_EQ(dialog->textApplyCancel->text, AllLanguages::menuCancel[0]);
}

TEST_F(MissionsDialogScene, CancelDropsTheActiveMissionSavesItAndFetchesAgainAtOnce) {
    ServeMission("a;b;0;3;1;5");
    LaunchToMenu();
    MissionsController* dialog = OpenMissions();
    ASSERT_EQ(Modules::dataMissionsUse, "a;b;0;3;1;5") << "the first record is taken without asking";

    // Served before the click because cancelling fetches at once; set any later, the answer could
    // still be the old record.
    ServeMission("c;d;1;4;2;1");
    ClickApplyCancel(dialog);
    EXPECT_EQ(Modules::dataMissionsUse, "");
    EXPECT_EQ(SaveLoadData::LoadData("SaveDataMissions", true), "");
    // Has to be read before AwaitService, which steps frames until the answer is in.
    EXPECT_TRUE(dialog->fetching());
    AwaitService();
    EXPECT_TRUE(ShowsRecord(dialog));
    EXPECT_EQ(Modules::dataMissionsNew, "c;d;1;4;2;1");
    EXPECT_EQ(Modules::dataMissionsUse, "") << "after a cancel the next one is only offered";
    EXPECT_EQ(dialog->textApplyCancel->text, AllLanguages::menuApply[0]);

    PressKey(engine::KeyCode::Escape);  // the back key closes the dialog in front, and only it
    Wait(0.8f);
    EXPECT_FALSE(dialog->gameObject()->activeSelf());
    EXPECT_FALSE(Ui("Dialogs/mesSetting")->activeSelf());
}

// Each of these would crash on a list index, pay nonsense, or vanish at the next launch.
TEST_F(MissionsDialogScene, AMalformedRecordOrAFailedAnswerIsRefusedAndTheDialogStaysEmpty) {
    // The body is a valid record, so the status 500 is the only ground for refusing it.
    server->http().Post("/fails", [](const httplib::Request&, httplib::Response& response) {
        response.status = 500;
        response.set_content("a;b;2;5;0;250", "text/plain");
    });
    // The field cases each spoil one part of a valid record, so a wrong acceptance points to one
    // rule. Item kind 4 and reward kind 5 lie past their lists, and 99999999999 is above the int
    // maximum of 2147483647. The "fails" case has to stay last: it redirects the link, and
    // ServeMission does not set it back.
    const std::pair<const char*, const char*> cases[] = {
        {"null", "the service has nothing"},
        {"", "an empty answer"},
        {"a;b;2;5;0", "five fields"},
        {"a;b;2;5;0;250;x", "seven fields"},
        {"a;b;4;5;0;250", "an item kind past the list"},
        {"a;b;-1;5;0;250", "a negative item kind"},
        {"a;b;2;0;0;250", "nothing to collect"},
        {"a;b;2;5;5;250", "a reward kind past the list"},
        {"a;b;2;5;0;0", "no reward"},
        {"a;b;2;5;0;99999999999", "an amount past the int range"},
        {"a;b;2; 5;0;250", "a blank in a number"},
        {"a b;c;2;5;0;250", "a character the save cannot hold"},
        {"\xC3\xA9t\xC3\xA9;b;2;5;0;250", "non-ASCII text"},
        {"fails", "a valid record in a status 500 answer"},
    };
    LaunchToMenu();
    for (const auto& [record, why] : cases) {
        SCOPED_TRACE(why);
        // The entry is a const char*, so it is wrapped in a string to compare the text and not the
        // pointer.
        if (std::string(record) == "fails")
            Modules::linkGetMissions = server->baseUrl() + "/fails";
        else
            ServeMission(record);
        // Set again for each case: with automatic taking on, a record accepted by mistake would
        // turn up in dataMissionsUse. Clearing dataMissionsNew keeps one case from leaking into
        // the next.
        Modules::autoGetMissions = true;
        Modules::dataMissionsNew = "";
        MissionsController* dialog = OpenMissions();
        EXPECT_FALSE(dialog->fetching());
        EXPECT_TRUE(ShowsEmpty(dialog));
        EXPECT_EQ(dialog->textApplyCancel->text, AllLanguages::menuApply[0]);
        EXPECT_EQ(Modules::dataMissionsNew, "");
        EXPECT_EQ(Modules::dataMissionsUse, "");
        ClickApplyCancel(dialog);  // with nothing offered the button closes
        Wait(0.8f);
        EXPECT_FALSE(dialog->gameObject()->activeSelf());
        EXPECT_EQ(Modules::dataMissionsUse, "");
    }
    EXPECT_EQ(SaveLoadData::LoadData("SaveDataMissions", true), "");
}

TEST_F(MissionsDialogScene, AServiceThatCannotBeReachedOrNeverAnswersLeavesTheEmptyStateByMaxTime) {
    // One port completes the connection through its listen backlog but sends no reply; the other
    // refuses the connection. Close() keeps the port number, so Url() still names the closed port.
    scenetest::SilentPort silent;
    scenetest::SilentPort closed;
    closed.Close();
    // The port stays 0 if binding or listening failed, and the waiting half of the test would then
    // prove nothing.
    ASSERT_NE(silent.port(), 0);
    LaunchToMenu();

    Modules::linkGetMissions = closed.Url("/get-missions");
    MissionsController* dialog = OpenMissions();
    EXPECT_FALSE(dialog->fetching());
    EXPECT_TRUE(ShowsEmpty(dialog));
    Close(dialog);

    Modules::linkGetMissions = silent.Url("/get-missions");
    // Not OpenMissions(): its AwaitService steps frames of zero game time until no request is in
    // flight, so maxTime would not come nearer and the wait would run to its 20 second real-time
    // limit.
    Tap(Ui("Pages/containMainGame/MenuLayer/ButtonMissions"));
    // Checks both sides of the limit: 0.5 s before maxTime the request is still pending, and the
    // further 0.7 s ends 0.2 s after it.
    Wait(dialog->maxTime - 0.5f);
    EXPECT_TRUE(dialog->fetching()) << "still waiting before maxTime";
    EXPECT_TRUE(ShowsEmpty(dialog));
    Wait(0.7f);
    EXPECT_FALSE(dialog->fetching()) << "given up at maxTime of game time";
    EXPECT_TRUE(ShowsEmpty(dialog));
    EXPECT_EQ(engine::HttpClient::Default().InFlight(), 0u) << "the transfer is aborted, not left hanging";
    EXPECT_EQ(Modules::dataMissionsUse, "");
}

TEST_F(MissionsDialogScene, AChallengeIsFetchedCancelledAcceptedAndCompletedLetterByLetter) {
    // Field 2 is the word to collect, field 3 the reward kind (1, keys) and field 4 the bounds of
    // the reward.
    const std::string record = "a;b;RUN;1;2,5";
    ServeChallenge(record);
    LaunchToMenu();
    ChallengeController* dialog = OpenChallenge();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(ShowsRecord(dialog));
    EXPECT_EQ(dialog->textValueText->text, "RUN");
    EXPECT_EQ(Modules::dataChallengeUse, record) << "the first one is taken without asking";
    EXPECT_EQ(dialog->textApplyCancel->text, AllLanguages::menuCancel[0]);

    ClickApplyCancel(dialog);  // cancel: dropped, fetched again, offered
    EXPECT_EQ(SaveLoadData::LoadData("SaveDataChallenge", true), "");
    AwaitService();
    EXPECT_EQ(Modules::dataChallengeUse, "");
    EXPECT_EQ(dialog->textApplyCancel->text, AllLanguages::menuApply[0]);
    ClickApplyCancel(dialog);  // apply
    EXPECT_EQ(Modules::dataChallengeUse, record);
    EXPECT_EQ(SaveLoadData::LoadData("SaveDataChallenge", true), record);
    Close(dialog);

    const int keys = Modules::totalKey;
    StartRun();
    // The bounds "2,5" leave out the upper end, so the reward is 2, 3 or 4. It is read here
    // because the final payment must match it exactly.
    const int reward = Modules::totalBonusChallenge;
    EXPECT_GE(reward, 2);
    EXPECT_LT(reward, 5);
    // U has index 1 while index 0 is still due, so it must not be collected; the same letter
    // counts once R has been taken.
    TakeItem(TypeItems::challenge, "U", 1);  // out of order: nothing
    EXPECT_TRUE(Modules::listTextColect.empty());
    TakeItem(TypeItems::challenge, "R", 0);
    TakeItem(TypeItems::challenge, "U", 1);
    EXPECT_EQ(Modules::listTextColect, (std::vector<std::string>{"R", "U"}));
    EXPECT_EQ(Modules::totalKey, keys);
    // The last letter pays the keys, clears the active challenge and keeps the record as the old
    // one.
    TakeItem(TypeItems::challenge, "N", 2);
    EXPECT_EQ(Modules::totalKey, keys + reward);
    EXPECT_EQ(Modules::dataChallengeUse, "");
    EXPECT_EQ(Modules::dataChallengeOld, record);
}

TEST_F(MissionsDialogScene, AChallengeWordWithoutPickUpsOrStorableLettersIsRefused) {
    // In order: lower-case letters, a digit, no word, thirteen letters, reward kind 5, the empty
    // range 5,5, a single bound, a range starting at 0, and a sixth field.
    const char* cases[] = {"a;b;run;1;2,5",  "a;b;R1N;1;2,5", "a;b;;1;2,5",  "a;b;ABCDEFGHIJKLM;1;2,5",
                           "a;b;RUN;5;2,5",  "a;b;RUN;1;5,5", "a;b;RUN;1;5", "a;b;RUN;1;0,3",
                           "a;b;RUN;1;2,5;x"};
    LaunchToMenu();
    for (const char* record : cases) {
        SCOPED_TRACE(record);
        ServeChallenge(record);
        ChallengeController* dialog = OpenChallenge();
        EXPECT_TRUE(ShowsEmpty(dialog));
        EXPECT_EQ(dialog->textNoContent->text, AllLanguages::menuNoChallenge[0]);
        EXPECT_EQ(Modules::dataChallengeUse, "");
        Close(dialog);
    }
}

// The table the local back end ships with: every record playable, every item and reward kind
// offered, several words.
TEST(MissionTableShipped, CoversEveryKindAndEveryRecordIsPlayable) {
    Sandbox::MissionTable table;
    std::string error;
    ASSERT_TRUE(table.LoadFile(Sandbox::MissionTable::DefaultPath(), &error)) << error;
    std::vector<ListChallengeClass> letters;
    // Stands in for the game's letter list: A to Z, each with an empty second member, so a word
    // using another character is reported.
    for (char c = 'A'; c <= 'Z'; ++c) letters.push_back({std::string(1, c), {}});
    const size_t itemKinds = PickupModels::MissionKinds().size();
    std::set<int> items, rewards, challengeRewards;
    std::set<std::string> words;
    // Each day offers the next record: a year of days sees them all.
    for (int day = 0; day < 366; ++day) {
        // Each step adds 86400 seconds to noon, so a one-hour daylight saving shift cannot skip or
        // repeat a date.
        table.SetClock([day] { return LocalTime(2026, 1, 1, 12, 0, 0) + day * 86400; });
        const std::optional<std::string> mission =
            table.Today(std::string(MissionRecordCheck::kMissionTable));
        const std::optional<std::string> challenge =
            table.Today(std::string(MissionRecordCheck::kChallengeTable));
        // Both optionals are dereferenced below, so a day without a record has to end the test
        // here.
        ASSERT_TRUE(mission && challenge);
        EXPECT_EQ(MissionRecordCheck::MissionProblem(*mission, itemKinds), std::nullopt) << *mission;
        EXPECT_EQ(MissionRecordCheck::ChallengeProblem(*challenge, letters), std::nullopt) << *challenge;
        const std::vector<std::string> m = SplitText(*mission, ';');
        const std::vector<std::string> c = SplitText(*challenge, ';');
        // A wrong field count is already reported above; skipping the day keeps the indexing below
        // within bounds.
        if (m.size() != 6 || c.size() != 5) continue;
        items.insert(Modules::IntParseFast(m[2]));
        rewards.insert(Modules::IntParseFast(m[4]));
        words.insert(c[2]);
    }
    // Kinds outside the list are reported above, so a set as large as the list means that each
    // kind is offered.
    EXPECT_EQ(items.size(), itemKinds);
    EXPECT_EQ(rewards.size(), static_cast<size_t>(MissionRecordCheck::kRewardKinds));
    EXPECT_GE(words.size(), 3u);
}

}  // namespace
}  // namespace Korvane::Dashvale
