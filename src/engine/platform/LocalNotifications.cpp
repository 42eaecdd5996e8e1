/*
 * Checks notifications, keeps those accepted in pending_ and mirrors each change to platform_ when
 * there is one. A channel must be registered before a notification can name it. The lists here are
 * updated with or without a platform, so the return values depend on them alone.
 */
#include "engine/platform/LocalNotifications.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

// Channel ids stay unique: registering a known id overwrites its entry in place.
void LocalNotifications::RegisterChannel(const Channel& channel) {
    auto same = [&](const Channel& c) { return c.id == channel.id; };
    if (auto found = std::find_if(channels_.begin(), channels_.end(), same); found != channels_.end())
        *found = channel;
    else
        channels_.push_back(channel);
    if (platform_) platform_->RegisterChannel(channel);
}

bool LocalNotifications::Schedule(Notification notification, int delaySeconds) {
    // Logs the reason and returns false, so each check below can refuse in one statement, before
    // anything has been changed.
    const auto refuse = [&](const std::string& why) {
        Log::Warning("LocalNotifications: notification " + std::to_string(notification.id) +
                     " not scheduled: " + why);
        return false;
    };
    if (notification.id < 1) return refuse("its id must be 1 or more");
    if (delaySeconds <= 0) return refuse("the delay " + std::to_string(delaySeconds) + " s is not positive");
    if (notification.repeatSeconds < 0)
        return refuse("the repeat interval " + std::to_string(notification.repeatSeconds) + " s is negative");
    const bool known = std::any_of(channels_.begin(), channels_.end(),
                                   [&](const Channel& c) { return c.id == notification.channelId; });
    if (!known) return refuse("its channel \"" + notification.channelId + "\" is not registered");
    // With the clock at 1000, a delay of 60 gives a fire time of 1060. It is set before the copy
    // into pending_, so the list and the platform hold the same time.
    notification.fireTime = clock_() + delaySeconds;
    // Scheduling an id again replaces the earlier notification, which keeps ids unique in the
    // list.
    std::erase_if(pending_, [&](const Notification& n) { return n.id == notification.id; });
    pending_.push_back(notification);
    Log::Info("LocalNotifications: notification " + std::to_string(notification.id) + " \"" +
              notification.title + "\" in " + std::to_string(delaySeconds) + " s" +
              (notification.repeatSeconds > 0
                   ? ", then every " + std::to_string(notification.repeatSeconds) + " s"
                   : std::string()));
    if (platform_) platform_->Schedule(notification);
    return true;
}

bool LocalNotifications::Cancel(int id) {
    const size_t removed = std::erase_if(pending_, [&](const Notification& n) { return n.id == id; });
    // The platform is told even when the id is not in pending_; the result only says whether the
    // list held it.
    if (platform_) platform_->Cancel(id);
    return removed > 0;
}

// Cancels by the ids in pending_, so the list can be cleared only after the loop.
void LocalNotifications::CancelAll() {
    for (const Notification& n : pending_)
        if (platform_) platform_->Cancel(n.id);
    pending_.clear();
}

}  // namespace engine
