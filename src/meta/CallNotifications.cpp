/*
 * Plans a reminder for a later day, at the time that weekday's row of the table gives. The old
 * reminder is cancelled, CountToDate finds the first weekday that allows one, SecondOnDate
 * corrects for the present clock time, and the sum becomes the delay handed to the device's
 * notifications. CountToDate leaves the chosen row in remindRow_, so it must run before
 * SecondOnDate is given that row.
 */
#include "meta/CallNotifications.h"

#include <cstdio>

#include "engine/core/Log.h"
#include "engine/platform/Device.h"
#include "meta/AllLanguages.h"
#include "meta/Modules.h"

namespace Korvane::Dashvale {
namespace {

constexpr int kDays = 7;
constexpr int kSecondsPerDay = 86400;

struct TimeOfDay {
    int hour = 0, minute = 0, second = 0;
};

// "HH:MM:SS"; anything else is midnight.
TimeOfDay ParseTime(const std::string& text) {
    TimeOfDay t;
    int consumed = 0;
    // %n stores the number of characters read and does not add to the result of 3. Comparing it
    // with the length rejects trailing text: "08:30:00x" yields three numbers but only 8 of its 9
    // characters. One-digit fields pass, so "8:5:0" is 08:05:00.
    if (std::sscanf(text.c_str(), "%2d:%2d:%2d%n", &t.hour, &t.minute, &t.second, &consumed) != 3 ||
        consumed != static_cast<int>(text.size()) || t.hour < 0 || t.hour > 23 || t.minute < 0 ||
        t.minute > 59 || t.second < 0 || t.second > 59)
        return {};
    return t;
}

}  // namespace

CallNotifications::CallNotifications() {
    RegisterMethod("InitializeRealNotifications", &CallNotifications::InitializeRealNotifications);
    RegisterMethod("InitializeNotifications", &CallNotifications::InitializeRealNotifications);
}

void CallNotifications::Start() {
    InitializeRealNotifications();
}

// Returns the days to wait beyond minDateRemind, 0 to 6, or -1 when the table is too short, the
// minimum is negative or no weekday allows a reminder.
int CallNotifications::CountToDate(int minDateRemind) {
    // Cleared first, so a failed search leaves no row from an earlier one.
    remindRow_ = -1;
    if (dayOfWeek.size() < static_cast<size_t>(kDays) || minDateRemind < 0) return -1;
    // tm_wday counts from Sunday as 0; adding 6 modulo 7 turns Sunday into 6 and Monday (1) into
    // 0.
    const int today = (engine::Device::Instance().LocalTime().tm_wday + 6) % kDays;  // Monday 0 … Sunday 6
    for (int extra = 0; extra < kDays; ++extra) {
        // On a Saturday (5) with a minimum of 3 the search starts at 8 % 7 = 1, Tuesday, and tries
        // each weekday once.
        const int row = (today + minDateRemind + extra) % kDays;
        if (dayOfWeek[static_cast<size_t>(row)].alowRemind) {
            remindRow_ = row;
            return extra;
        }
    }
    return -1;
}

int CallNotifications::SecondOnDate(int index) {
    if (index < 0 || index >= static_cast<int>(dayOfWeek.size())) return 0;
    const TimeOfDay at = ParseTime(dayOfWeek[static_cast<size_t>(index)].time);
    const std::tm now = engine::Device::Instance().LocalTime();
    // Negative when the time of day has already passed: 09:00:00 seen at 10:30:00 gives -3600 -
    // 1800 = -5400.
    return (at.hour - now.tm_hour) * 3600 + (at.minute - now.tm_min) * 60 + (at.second - now.tm_sec);
}

void CallNotifications::InitializeRealNotifications() {
    // Done before the search, so a table that allows no weekday also ends a reminder set earlier.
    CancelNotification(kReminderId);
    const int extra = CountToDate(minDate);
    if (extra < 0) {
        engine::Log::Warning("CallNotifications: no weekday of the table allows a reminder; none scheduled");
        return;
    }
    const int days = minDate + extra;
    // With 3 days and the -5400 s of a time already passed today, the delay is 259200 - 5400 =
    // 253800 s.
    timeDelay = days * kSecondsPerDay + SecondOnDate(remindRow_);
    engine::Log::Info("CallNotifications: reminder in " + std::to_string(days) + " days, " +
                      std::to_string(timeDelay) + " s");
    // The texts are taken in the language set now; a later change reaches the reminder only when
    // this method runs again.
    const int l = Modules::indexLanguage;
    const std::string title = AllLanguages::notifiTitle[l];
    const std::string content = AllLanguages::notifiContent[l];
    // The channel has to be registered before the notification that names it, as Android drops one
    // whose channel is unknown.
    InitializeAndroidNotifications();
    if (loopRemind)
        ScheduleAndroidRepeatingNotification(kReminderId, timeDelay, timeDelay, title, content);
    else
        ScheduleAndroidNotification(kReminderId, timeDelay, title, content);
    engine::Log::Info("CallNotifications: reminder \"" + title + "\" scheduled");
}

void CallNotifications::InitializeAndroidNotifications() {
    engine::LocalNotifications::Channel channel;
    channel.id = kChannelId;
    channel.name = "Game Notifications";
    channel.description = "Notifications for game reminders";
    channel.importance = 4;
    channel.canBypassDnd = true;
    channel.canShowBadge = true;
    channel.enableLights = true;
    channel.enableVibration = true;
    channel.lockScreenVisibility = 1;
    engine::Device::Instance().Notifications().RegisterChannel(channel);
}

void CallNotifications::ScheduleAndroidRepeatingNotification(int id, int delaySeconds, int repeatInterval,
                                                             const std::string& title,
                                                             const std::string& content) {
    // A repeat of 0 s or less would fire without end (or be refused by the phone).
    if (repeatInterval <= 0) {
        engine::Log::Warning("CallNotifications: a repeat of " + std::to_string(repeatInterval) +
                             " s is not positive; no reminder scheduled");
        return;
    }
    engine::LocalNotifications::Notification n;
    n.id = id;
    n.channelId = kChannelId;
    n.title = title;
    n.text = content;
    n.smallIcon = kSmallIcon;
    n.largeIcon = kLargeIcon;
    n.repeatSeconds = repeatInterval;
    engine::Device::Instance().Notifications().Schedule(n, delaySeconds);
}

// The one-time form: it leaves repeatSeconds at its default, where the repeating form sets it.
void CallNotifications::ScheduleAndroidNotification(int id, int delaySeconds, const std::string& title,
                                                    const std::string& content) {
    engine::LocalNotifications::Notification n;
    n.id = id;
    n.channelId = kChannelId;
    n.title = title;
    n.text = content;
    n.smallIcon = kSmallIcon;
    n.largeIcon = kLargeIcon;
    engine::Device::Instance().Notifications().Schedule(n, delaySeconds);
}

void CallNotifications::CancelNotification(int id) {
    engine::Device::Instance().Notifications().Cancel(id);
}

}  // namespace Korvane::Dashvale
