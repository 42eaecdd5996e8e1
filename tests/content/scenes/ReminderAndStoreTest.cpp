/*
 * Starts the game five times in one test and checks after every start that a single reminder is
 * pending under the expected id, due one repeat interval from now. Pending reminders outlive a
 * relaunch, which is why the fixture clears them around each test. The last start also serves to
 * check that the store object lists five purchases.
 */
#include <gtest/gtest.h>

#include "GameFixture.h"
#include "engine/platform/Device.h"
#include "meta/CallNotifications.h"
#include "meta/PurchaserStub.h"

namespace Korvane::Dashvale {
namespace {

class ReminderScene : public scenetest::GameFixture {
  protected:
    // A reminder left by an earlier test would spoil the count of one.
    void SetUp() override {
        GameFixture::SetUp();
        Notifications().CancelAll();
    }
    void TearDown() override {
        Notifications().CancelAll();
        GameFixture::TearDown();
    }
    static engine::LocalNotifications& Notifications() { return engine::Device::Instance().Notifications(); }
};

// Each start replaces the reminder instead of adding one: the device keeps what was scheduled
// across launches of the game.
TEST_F(ReminderScene, AfterFiveLaunchesExactlyOneReminderIsScheduled) {
    for (int launch = 1; launch <= 5; ++launch) {
        SCOPED_TRACE(launch);
        // Only the first pass starts afresh; the other four go through the relaunch, where a
        // reminder is already pending.
        if (launch == 1)
            Launch();
        else
            Relaunch();
        ASSERT_TRUE(host->RunUntilScene("MainGame", 10.0f, kDt));
        Step();
        ASSERT_EQ(Notifications().Pending().size(), 1u);
        const engine::LocalNotifications::Notification& reminder = Notifications().Pending()[0];
        EXPECT_EQ(reminder.id, CallNotifications::kReminderId);
        EXPECT_GT(reminder.repeatSeconds, 0);
        EXPECT_EQ(reminder.fireTime, engine::Device::Instance().Now() + reminder.repeatSeconds);
    }
    engine::GameObject* store = host->world().activeScene().FindRoot("PurchaserStub");
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->GetComponent<PurchaserStub>()->allIaps.size(), 5u);
}

}  // namespace
}  // namespace Korvane::Dashvale
