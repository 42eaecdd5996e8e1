#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "meta/DayOfWeek.h"

namespace Korvane::Dashvale {

// Schedules the one reminder that invites the player back: at every start of the game scene
// the pending one is cancelled and a new one set for the first allowed weekday at least
// minDate days ahead, at that day's time, repeating at the same interval. It is always
// notification 1, so there is never more than one.
class CallNotifications : public engine::Component {
  public:
    static constexpr int kReminderId = 1;
    static constexpr const char* kChannelId = "game_notifications";
    static constexpr const char* kSmallIcon = "icon_small";
    static constexpr const char* kLargeIcon = "icon_large";

    CallNotifications();
    CallNotifications(const CallNotifications&) = default;

    std::vector<DayOfWeek> dayOfWeek;  // Monday first, 7 rows
    int minDate = 4;
    int timeDelay = 10;
    bool loopRemind = true;

    void InitializeRealNotifications();
    void InitializeNotifications() { InitializeRealNotifications(); }
    // The further days after the day minDateRemind days ahead until one whose row allows a
    // reminder (0 when that day does), and that row in remindRow(); -1 when no row allows one.
    int CountToDate(int minDateRemind);
    // Seconds from now to row `index`'s time of day, today (negative when it has passed).
    int SecondOnDate(int index);
    void InitializeAndroidNotifications();
    void ScheduleAndroidRepeatingNotification(int id, int delaySeconds, int repeatInterval,
                                              const std::string& title, const std::string& content);
    void ScheduleAndroidNotification(int id, int delaySeconds, const std::string& title,
                                     const std::string& content);
    void CancelNotification(int id);

    int remindRow() const { return remindRow_; }

    void Start() override;

  private:
    int remindRow_ = -1;
};

}  // namespace Korvane::Dashvale
