/*
 * Checks the bookkeeping of scheduled notifications against a clock fixed at 1000 and a platform
 * that writes down its calls. Each test compares two views of the same actions: what Pending lists
 * and what the phone was told. With the fixed clock, a fire time is simply 1000 plus the delay.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/LocalNotifications.h"

namespace engine {
namespace {

// What a phone's notification service was asked to do.
class RecordingPlatform : public LocalNotifications::Platform {
  public:
    void RegisterChannel(const LocalNotifications::Channel& channel) override {
        calls.push_back("channel " + channel.id);
    }
    void Schedule(const LocalNotifications::Notification& n) override {
        // The repeat is not recorded here; the tests read it from Pending.
        calls.push_back("schedule " + std::to_string(n.id) + " at " + std::to_string(n.fireTime));
    }
    void Cancel(int id) override { calls.push_back("cancel " + std::to_string(id)); }
    std::vector<std::string> calls;
};

LocalNotifications::Channel Reminders() {
    LocalNotifications::Channel channel;
    channel.id = "reminders";
    channel.name = "Reminders";
    return channel;
}

// The channel id must match the one in Reminders, or Schedule refuses. fireTime is left alone
// because Schedule works it out from the clock and the delay.
LocalNotifications::Notification Reminder(int id, int repeat = 0) {
    LocalNotifications::Notification n;
    n.id = id;
    n.channelId = "reminders";
    n.title = "Come back";
    n.repeatSeconds = repeat;
    return n;
}

TEST(LocalNotifications, OneNotificationPerIdReplacedOnScheduleAndGoneOnCancel) {
    LocalNotifications notifications([] { return std::time_t{1000}; });
    RecordingPlatform phone;
    notifications.SetPlatform(&phone);
    notifications.RegisterChannel(Reminders());

    ASSERT_TRUE(notifications.Schedule(Reminder(1, 60), 30));
    ASSERT_TRUE(notifications.Schedule(Reminder(1, 90), 45));  // same id: replaces
    ASSERT_TRUE(notifications.Schedule(Reminder(2), 10));
    ASSERT_EQ(notifications.Pending().size(), 2u);
    EXPECT_EQ(notifications.Pending()[0].id, 1);
    // 1000 + 45: the second call replaced the time and the repeat, and the entry stayed ahead of
    // id 2.
    EXPECT_EQ(notifications.Pending()[0].fireTime, 1045);
    EXPECT_EQ(notifications.Pending()[0].repeatSeconds, 90);

    EXPECT_TRUE(notifications.Cancel(1));
    // False because nothing is pending under the id any more, yet the list below expects a second
    // "cancel 1" to reach the phone.
    EXPECT_FALSE(notifications.Cancel(1));
    ASSERT_EQ(notifications.Pending().size(), 1u);
    EXPECT_EQ(notifications.Pending()[0].id, 2);
    EXPECT_EQ(phone.calls,
              (std::vector<std::string>{"channel reminders", "schedule 1 at 1030", "schedule 1 at 1045",
                                        "schedule 2 at 1010", "cancel 1", "cancel 1"}));
}

TEST(LocalNotifications, RefusesWhatWouldNeverOrEndlesslyFire) {
    LocalNotifications notifications([] { return std::time_t{1000}; });
    RecordingPlatform phone;
    // Registered before the phone is attached, so the channel is not among its calls and the test
    // can demand an empty list at the end.
    notifications.RegisterChannel(Reminders());
    notifications.SetPlatform(&phone);
    struct Case {
        const char* why;
        LocalNotifications::Notification n;
        int delay;
    };
    LocalNotifications::Notification elsewhere = Reminder(1);
    elsewhere.channelId = "unknown";
    // Each case breaks one rule and is otherwise valid, so a refusal can be put down to that rule.
    const Case cases[] = {{"no delay", Reminder(1), 0},
                          {"a past time", Reminder(1), -5},
                          {"a negative repeat", Reminder(1, -1), 30},
                          {"id 0", Reminder(0), 30},
                          {"an unknown channel", elsewhere, 30}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_FALSE(notifications.Schedule(c.n, c.delay));
    }
    // A refusal must leave no trace, neither in the pending list nor on the phone.
    EXPECT_TRUE(notifications.Pending().empty());
    EXPECT_TRUE(phone.calls.empty());
}

}  // namespace
}  // namespace engine
