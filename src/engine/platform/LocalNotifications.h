#pragma once
#include <ctime>
#include <functional>
#include <string>
#include <vector>

namespace engine {

// Local notifications: reminders the device shows at a time of the game's choosing, also when
// the game is not running. Each has a number of the game's choosing; scheduling a number that
// is pending replaces it, and cancelling takes it away, so a game that schedules its reminder
// under one number at every start keeps exactly one.
//
// On the desktop the notifications are recorded (and each one logged); a phone build hands
// them to the platform's notification service through a Platform installed at start-up (the
// Android glue implements it over its notification and alarm services; nothing else here
// changes). Main thread only.
class LocalNotifications {
  public:
    struct Channel {
        std::string id, name, description;
        int importance = 3;  // 0 none … 4 high
        bool canBypassDnd = false, canShowBadge = true, enableLights = false, enableVibration = false;
        std::vector<long> vibrationPattern;  // empty: the system's
        int lockScreenVisibility = 0;        // -1 secret, 0 private, 1 public
    };
    struct Notification {
        int id = 0;
        std::string channelId, title, text, smallIcon, largeIcon;
        std::time_t fireTime = 0;  // Unix seconds of the first showing
        int repeatSeconds = 0;     // 0: shown once
    };
    // What a phone build plugs in. Called after the checks, with the recorded values.
    class Platform {
      public:
        virtual ~Platform() = default;
        virtual void RegisterChannel(const Channel& channel) = 0;
        virtual void Schedule(const Notification& notification) = 0;
        virtual void Cancel(int id) = 0;
    };
    using Clock = std::function<std::time_t()>;

    explicit LocalNotifications(Clock clock) : clock_(std::move(clock)) {}

    // Registering a channel id again replaces its settings.
    void RegisterChannel(const Channel& channel);
    // Shows `notification` after `delaySeconds` (its fireTime is set here), then every
    // repeatSeconds when that is set. Refused, with a log line, for an id below 1, a delay that
    // is not positive, a negative repeat, or a channel that was never registered.
    bool Schedule(Notification notification, int delaySeconds);
    // False when nothing with that id is pending.
    bool Cancel(int id);
    void CancelAll();

    const std::vector<Notification>& Pending() const { return pending_; }
    const std::vector<Channel>& Channels() const { return channels_; }
    // Not owned; nullptr goes back to recording only.
    void SetPlatform(Platform* platform) { platform_ = platform; }

  private:
    Clock clock_;
    Platform* platform_ = nullptr;
    std::vector<Channel> channels_;
    std::vector<Notification> pending_;
};

}  // namespace engine
