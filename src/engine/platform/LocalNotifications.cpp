#include "engine/platform/LocalNotifications.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

void LocalNotifications::RegisterChannel(const Channel& channel) {
    auto same = [&](const Channel& c) { return c.id == channel.id; };
    if (auto found = std::find_if(_channels.begin(), _channels.end(), same); found != _channels.end())
        *found = channel;
    else
        _channels.push_back(channel);
    if (_platform) _platform->RegisterChannel(channel);
}

bool LocalNotifications::Schedule(Notification notification, int delaySeconds) {
    const auto refuse = [&](const std::string& why) {
        Log::Warning("LocalNotifications: notification " + std::to_string(notification.id) +
                     " not scheduled: " + why);
        return false;
    };
    if (notification.id < 1) return refuse("its id must be 1 or more");
    if (delaySeconds <= 0) return refuse("the delay " + std::to_string(delaySeconds) + " s is not positive");
    if (notification.repeatSeconds < 0)
        return refuse("the repeat interval " + std::to_string(notification.repeatSeconds) + " s is negative");
    const bool known = std::any_of(_channels.begin(), _channels.end(),
                                   [&](const Channel& c) { return c.id == notification.channelId; });
    if (!known) return refuse("its channel \"" + notification.channelId + "\" is not registered");
    notification.fireTime = _clock() + delaySeconds;
    std::erase_if(_pending, [&](const Notification& n) { return n.id == notification.id; });
    _pending.push_back(notification);
    Log::Info("LocalNotifications: notification " + std::to_string(notification.id) + " \"" +
              notification.title + "\" in " + std::to_string(delaySeconds) + " s" +
              (notification.repeatSeconds > 0
                   ? ", then every " + std::to_string(notification.repeatSeconds) + " s"
                   : std::string()));
    if (_platform) _platform->Schedule(notification);
    return true;
}

bool LocalNotifications::Cancel(int id) {
    const size_t removed = std::erase_if(_pending, [&](const Notification& n) { return n.id == id; });
    if (_platform) _platform->Cancel(id);
    return removed > 0;
}

void LocalNotifications::CancelAll() {
    for (const Notification& n : _pending)
        if (_platform) _platform->Cancel(n.id);
    _pending.clear();
}

}  // namespace engine
