/*
 * Checks how a reminder component turns a weekday table, a minimum number of days and a fixed
 * clock into one scheduled local notification. The fixture clears the process-wide notification
 * list around each test, and Table() builds the seven-day input. One test compares delays over a
 * range of tables, the other looks at the channel, icons, texts and the form that does not repeat.
 * Both set the fields first and then call InitializeRealNotifications() themselves, since the
 * schedule is worked out from those fields.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MetaTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Device.h"
#include "meta/AllLanguages.h"
#include "meta/CallNotifications.h"
#include "meta/Modules.h"

namespace Korvane::Dashvale {
namespace {

constexpr int kDay = 86400;

class CallNotificationsTest : public metatest::StoreTest {
  protected:
    void SetUp() override {
        StoreTest::SetUp();
        notifications().CancelAll();
        // indexLanguage is static and the channel test changes it, so each test starts again from
        // 0.
        Modules::indexLanguage = 0;
    }
    void TearDown() override {
        notifications().CancelAll();
        StoreTest::TearDown();
    }
    static engine::LocalNotifications& notifications() { return engine::Device::Instance().Notifications(); }

    // A table allowing the listed weekdays (0 Monday … 6 Sunday), all at `time`.
    static std::vector<DayOfWeek> Table(std::vector<int> allowed, const std::string& time) {
        // The index is the day number, Monday 0, unlike tm_wday, which counts from Sunday.
        const char* names[] = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};
        std::vector<DayOfWeek> rows;
        for (int d = 0; d < 7; ++d)
            rows.push_back({names[d], std::find(allowed.begin(), allowed.end(), d) != allowed.end(), time});
        return rows;
    }

    engine::World world;
};

TEST_F(CallNotificationsTest, TheReminderComesOnTheFirstAllowedDayAtLeastMinDateAheadAtItsTime) {
    // Wednesday 15 July 2026, 09:30:00 local time.
    const std::time_t now = metatest::LocalTime(2026, 7, 15, 9, 30, 0);
    SetClock(now);
    // From 09:30 to 19:00: 10 * 3600 - 1800 = 34200 seconds.
    const int untilSeven = (19 - 9) * 3600 - 30 * 60;
    struct Case {
        const char* why;
        std::vector<int> allowed;
        const char* time;
        int minDate;
        int delay;  // 0: nothing scheduled
    };
    // Wednesday is day 2, so four days ahead is (2 + 4) % 7 = 6, Sunday, and 19:00 there is 345600
    // + 34200 = 379800 seconds away. If that day is not allowed, the next allowed one is taken.
    // 08:15:30 lies 4470 seconds before 09:30 and so shortens the four days to 341130.
    const Case cases[] = {
        {"every day allowed", {0, 1, 2, 3, 4, 5, 6}, "19:00:00", 4, 4 * kDay + untilSeven},
        {"Sunday is four days on; Monday the first allowed", {0}, "19:00:00", 4, 5 * kDay + untilSeven},
        {"only Wednesdays: a week", {2}, "19:00:00", 4, 7 * kDay + untilSeven},
        {"a week ahead lands on a Wednesday", {2}, "19:00:00", 7, 7 * kDay + untilSeven},
        {"an earlier time of day counts back",
         {0, 1, 2, 3, 4, 5, 6},
         "08:15:30",
         4,
         4 * kDay - 3600 - 15 * 60 + 30},
        {"a time that does not parse is midnight", {6}, "7pm", 4, 4 * kDay - 9 * 3600 - 30 * 60},
        {"an hour out of range is midnight", {6}, "25:00:00", 4, 4 * kDay - 9 * 3600 - 30 * 60},
        {"today at a passed time: not positive", {2}, "08:00:00", 0, 0},
        {"no day allowed", {}, "19:00:00", 4, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // Clears the list so that an entry found below can only come from this case.
        notifications().CancelAll();
        auto* reminder = engine::GameObject::Create("CallNotifications")->AddComponent<CallNotifications>();
        reminder->dayOfWeek = Table(c.allowed, c.time);
        reminder->minDate = c.minDate;
        reminder->InitializeRealNotifications();
        if (c.delay == 0) {
            EXPECT_TRUE(notifications().Pending().empty());
            continue;
        }
        EXPECT_EQ(reminder->timeDelay, c.delay);
        // Stops the test before Pending()[0] would read an empty list.
        ASSERT_EQ(notifications().Pending().size(), 1u);
        const engine::LocalNotifications::Notification& n = notifications().Pending()[0];
        EXPECT_EQ(n.id, CallNotifications::kReminderId);
        EXPECT_EQ(n.fireTime, now + c.delay);
        // The repeat interval equals the first delay, for instance 379800 seconds, not a fixed day
        // or week; loopRemind keeps its default here.
        EXPECT_EQ(n.repeatSeconds, c.delay);
    }
}

TEST_F(CallNotificationsTest, ItUsesTheGameChannelIconsAndTextsAndOnceWithoutLoop) {
    Modules::indexLanguage = 2;
    auto* reminder = engine::GameObject::Create("CallNotifications")->AddComponent<CallNotifications>();
    // With every day allowed and the clock at 09:30, 19:00 is still ahead even for a minDate of 0,
    // so the default minDate can stay.
    reminder->dayOfWeek = Table({0, 1, 2, 3, 4, 5, 6}, "19:00:00");
    reminder->loopRemind = false;
    reminder->InitializeRealNotifications();
    ASSERT_EQ(notifications().Pending().size(), 1u);
    const engine::LocalNotifications::Notification& n = notifications().Pending()[0];
    EXPECT_EQ(n.repeatSeconds, 0);
    EXPECT_EQ(n.channelId, "game_notifications");
    EXPECT_EQ(n.smallIcon, "icon_small");
    EXPECT_EQ(n.largeIcon, "icon_large");
    EXPECT_EQ(n.title, AllLanguages::notifiTitle[2]);
    EXPECT_EQ(n.text, AllLanguages::notifiContent[2]);
    ASSERT_FALSE(notifications().Channels().empty());
    const engine::LocalNotifications::Channel& channel = notifications().Channels().back();
    EXPECT_EQ(channel.id, "game_notifications");
    EXPECT_EQ(channel.name, "Game Notifications");
    EXPECT_EQ(channel.description, "Notifications for game reminders");
    EXPECT_EQ(channel.importance, 4);
    EXPECT_TRUE(channel.canBypassDnd && channel.canShowBadge && channel.enableLights &&
                channel.enableVibration);
    EXPECT_TRUE(channel.vibrationPattern.empty());
    EXPECT_EQ(channel.lockScreenVisibility, 1);
}

}  // namespace
}  // namespace Korvane::Dashvale
