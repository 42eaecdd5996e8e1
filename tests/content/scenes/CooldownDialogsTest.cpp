/*
 * Drives the two timed reward dialogs through the menu's own buttons and checks what they show,
 * sell and save as time passes since a saved stamp. A test writes the stamp with WriteStamp and
 * opens the dialog afterwards; the device clock installed in SetUp returns `now`, which moves only
 * when a test changes it. Moment turns wall times into epoch seconds in the zone that
 * ZoneWithDaylightSaving keeps in place, so the rows can cross both clock changes. Coins and keys
 * live in Modules and outlast a single row.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <ctime>
#include <string>

#include "GameFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "meta/CooldownReward.h"
#include "meta/DialogBox.h"
#include "meta/Modules.h"
#include "meta/SaveLoadData.h"

namespace Korvane::Dashvale {
namespace {

// A zone with daylight saving (Central Europe: on at the end of March, off at the end of
// October), set for the whole test and put back afterwards.
class ZoneWithDaylightSaving {
  public:
    ZoneWithDaylightSaving() {
        // The old value is copied into a string because the pointer from getenv may no longer hold
        // it after setenv. `had_` keeps an unset variable apart from one set to an empty text.
        const char* old = getenv("TZ");
        had_ = old != nullptr;
        if (had_) old_ = old;
        // The rules are spelled out in the POSIX form, so the test needs no zone files on the
        // machine. The sign is reversed there: CET-1 is one hour ahead of UTC.
        setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
        tzset();
    }
    ~ZoneWithDaylightSaving() {
        if (had_)
            setenv("TZ", old_.c_str(), 1);
        else
            unsetenv("TZ");
        // The C library has to read TZ again here, or later tests in the process could go on
        // converting times in this zone.
        tzset();
    }

  private:
    bool had_ = false;
    std::string old_;
};

// Calendar fields as people write them, with the full year and months from 1. Nothing in them
// tells the two passes through a repeated hour apart, which is why Moment takes `isdst` as well.
struct Wall {
    int year, month, day, hour, minute, second;
};

void WriteStamp(const char* prefix, const Wall& w) {
    const std::string p(prefix);
    SaveLoadData::SetInt(p + "Year", w.year);
    SaveLoadData::SetInt(p + "Month", w.month);
    SaveLoadData::SetInt(p + "Day", w.day);
    SaveLoadData::SetInt(p + "Hour", w.hour);
    SaveLoadData::SetInt(p + "Minute", w.minute);
    SaveLoadData::SetInt(p + "Second", w.second);
}

// The epoch second at which the zone's clock showed `w`, with daylight saving on or off.
std::time_t Moment(const Wall& w, int isdst) {
    std::tm t{};
    // tm counts years from 1900 and months from 0, so June 2026 becomes 126 and 5.
    t.tm_year = w.year - 1900, t.tm_mon = w.month - 1, t.tm_mday = w.day;
    t.tm_hour = w.hour, t.tm_min = w.minute, t.tm_sec = w.second, t.tm_isdst = isdst;
    // mktime converts in the current zone, so the zone must be set before any call. For 02:59:55
    // on 25 October, `isdst` 1 picks the first pass and 0 the one an hour later.
    return std::mktime(&t);
}

class TimedRewards : public scenetest::GameFixture {
  protected:
    void SetUp() override {
        GameFixture::SetUp();
        // The lambda reads `now` at each call, so assigning to `now` is enough to move the device
        // clock.
        engine::Device::Instance().SetClock([this] { return now; });
    }
    engine::GameObject* Box(const char* name) { return Ui(std::string("Dialogs/") + name); }
    std::string Status(const char* name) {
        return Ui(std::string("Dialogs/") + name + "/Panel/ButtonBuy/Text")
            ->GetComponent<engine::Text>()
            ->text;
    }
    float Fill(const char* name) {
        return Ui(std::string("Dialogs/") + name + "/Panel/Progress/Fill")
            ->GetComponent<engine::Image>()
            ->fillAmount;
    }
    void Open(const char* counter) {
        Tap(Ui(std::string("Pages/containMainGame/MenuLayer/") + counter));
        Wait(0.5f);
    }
    void Close(const char* name) {
        Tap(Ui(std::string("Dialogs/") + name + "/Panel/ButtonClose"));
        Wait(0.5f);
    }
    void Buy(const char* name) { Tap(Ui(std::string("Dialogs/") + name + "/Panel/ButtonBuy")); }

    // Must stay above `now`: members are initialised in order of declaration, and the initialiser
    // of `now` already converts a time in this zone.
    ZoneWithDaylightSaving zone;
    std::time_t now = Moment({2026, 6, 1, 12, 0, 0}, 1);
};

// Each row: the stamp, the clock when the key dialog opens, the coins held → what the dialog
// shows and what one press of the buy button gives.
TEST_F(TimedRewards, TheKeyDialogFollowsTheTimeSinceItsStampAndSellsOneKeyForExactlyOneThousandCoins) {
    LaunchToMenu();
    const Wall summer{2026, 6, 1, 12, 0, 0};
    const Wall lastDstSecond{2026, 10, 25, 2, 59, 55};  // the hour the clock shows twice, first time
    const Wall springGap{2026, 3, 29, 1, 59, 55};       // five seconds before the clock jumps to 3:00
    struct Row {
        const char* what;
        Wall stamp;
        std::time_t opened;
        int coins;
        bool shownAfterOpening;
        const char* status;
        float fill;
        int keysGained;
        int coinsAfter;
    };
    // The cooldown lasts 15 seconds and the bar fills in proportion, so 10 seconds give 10/15.
    // Stamps on the change days use Moment with the flag that held at the stamp, and adding
    // seconds to the result gives true elapsed time whatever the clock shows.
    const Row rows[] = {
        {"10 s: two thirds, waiting", summer, Moment(summer, 1) + 10, 5000, true, "Please wait!",
         10.0f / 15.0f, 0, 5000},
        {"15 s: ready, 1000 coins for one key", summer, Moment(summer, 1) + 15, 1000, true, "1000 coin", 1.0f,
         1, 0},
        {"ready, 999 coins: nothing", summer, Moment(summer, 1) + 60, 999, true, "1000 coin", 1.0f, 0, 999},
        {"clock put back a minute", summer, Moment(summer, 1) - 60, 5000, false, nullptr, 0.0f, 0, 5000},
        // 02:59:55 summer time, then the clock goes back to 02:00: ten seconds later it shows 02:00:05.
        {"10 s across the end of summer time", lastDstSecond, Moment(lastDstSecond, 1) + 10, 5000, true,
         "Please wait!", 10.0f / 15.0f, 0, 5000},
        {"15 s across the end of summer time", lastDstSecond, Moment(lastDstSecond, 1) + 15, 1000, true,
         "1000 coin", 1.0f, 1, 0},
        // 01:59:55, then the clock jumps to 03:00: ten seconds later it shows 03:00:05.
        {"10 s across the start of summer time", springGap, Moment(springGap, 0) + 10, 5000, true,
         "Please wait!", 10.0f / 15.0f, 0, 5000},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        WriteStamp("GetKey", row.stamp);
        now = row.opened;
        Modules::totalCoin = row.coins;
        // Keys add up over the rows, so each row compares with the count it started from.
        const int keys = Modules::totalKey;
        Open("KeyCounter");
        engine::GameObject* box = Box("getKeysBox");
        EXPECT_EQ(DialogBox::IsShown(box), row.shownAfterOpening);
        // With the clock behind the stamp no dialog opens, so the row ends here and has nothing to
        // buy or close.
        if (!row.shownAfterOpening) {
            EXPECT_EQ(CooldownReward::ElapsedSeconds("GetKey", now), 0)
                << "the cooldown starts again from now";
            EXPECT_EQ(Modules::totalKey, keys);
            continue;
        }
        EXPECT_EQ(Status("getKeysBox"), row.status);
        EXPECT_NEAR(Fill("getKeysBox"), row.fill, 1e-4f);

        // Ready is not the same as bought: the row with 999 coins gains no key, yet its press
        // restarts the cooldown too.
        const bool ready = row.fill >= 1.0f;
        Buy("getKeysBox");
        Buy("getKeysBox");  // a second press right after the first buys nothing more
        EXPECT_EQ(Modules::totalKey, keys + row.keysGained);
        EXPECT_EQ(Modules::totalCoin, row.coinsAfter);
        if (row.keysGained > 0) {
            EXPECT_EQ(SaveLoadData::LoadData("SaveCoin", true), std::to_string(row.coinsAfter));
            EXPECT_EQ(SaveLoadData::LoadData("SaveKey", true), std::to_string(keys + row.keysGained));
        }
        if (ready) {
            EXPECT_EQ(CooldownReward::ElapsedSeconds("GetKey", now), 0) << "the press restarts the cooldown";
            EXPECT_EQ(Status("getKeysBox"), "Please wait!");
            EXPECT_FLOAT_EQ(Fill("getKeysBox"), 0.0f);
        }
        // The dialog keeps counting on the clock while it is open.
        now += 15;
        // Either way 15 seconds have now passed: a waiting row stands at 25, a ready one at 15
        // since its press. The label then names the price even when no coins are left.
        Wait(1.1f);
        EXPECT_EQ(Status("getKeysBox"), "1000 coin");
        Close("getKeysBox");
        EXPECT_FALSE(DialogBox::IsShown(box));
    }
}

TEST_F(TimedRewards, TheHoverboardDialogGivesOneOrTwoBoardsAndTheMenuFloatsTheGain) {
    LaunchToMenu();
    engine::GameObject* counter = Ui("Pages/containMainGame/MenuLayer/SkisCounter");
    const Wall stamp{2026, 6, 1, 11, 0, 0};
    // The stamp is an hour older than the fixture's clock, far beyond the cooldown, so the dialog
    // opens ready.
    WriteStamp("GetSkis", stamp);
    Modules::totalCoin = 3000;
    const int boards = Modules::totalSkis;
    Open("SkisCounter");
    ASSERT_EQ(Status("getSkisBox"), "1000 coin");
    Buy("getSkisBox");
    // The gain can be one or two, so it is measured once and the later texts are checked against
    // it.
    const int gained = Modules::totalSkis - boards;
    EXPECT_TRUE(gained == 1 || gained == 2) << gained;
    EXPECT_EQ(Modules::totalCoin, 2000);
    EXPECT_EQ(Modules::itemBonusViewAds, "Skis");
    Close("getSkisBox");

    std::string floated;
    // The floating text is there for a limited time, so the loop looks after every frame and stops
    // at the first one found. A gain of 2 must read "+2".
    for (float t = 0.0f; t < 2.1f && floated.empty(); t += kDt) {
        Step();
        for (const auto& child : counter->children())
            if (engine::GameObject* plus = child->FindChild("TextXPoint"); plus && child->activeSelf())
                floated = plus->GetComponent<engine::Text>()->text;
    }
    EXPECT_EQ(floated, "+" + std::to_string(gained)) << "the reward floats by the counter";
    Wait(0.5f);
    EXPECT_EQ(counter->FindChild("Count")->GetComponent<engine::Text>()->text,
              std::to_string(boards + gained));
}

}  // namespace
}  // namespace Korvane::Dashvale
