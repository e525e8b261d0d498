// Local notifications of the phone platform: channels, scheduled reminders, and the ones that arrive while running.
#pragma once

#include <string>

#include "engine/Core/Event.h"
#include "engine/System/WallClock.h"

namespace Engine {

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    int importance = 3;  // 0 (none) to 4 (high)
};

struct LocalNotification {
    std::string title;
    std::string text;
    Instant fireTime{};
    std::string channelId;
};

class ILocalNotifications {
public:
    virtual ~ILocalNotifications() = default;

    virtual void CancelAllNotifications() = 0;
    // Registers the channel, or updates the one with the same id; invalid_argument for an empty id or an
    // importance outside 0..4.
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    // Schedules it and returns its id; throws when it cannot be sent (an unknown channel, for one).
    virtual int SendNotification(const LocalNotification& notification) = 0;
    virtual void CancelNotification(int id) = 0;
    // A notification came while the application runs (its id).
    virtual Sink<int>& NotificationReceived() = 0;
    // Delivers what has come due; the frame loop calls it once a frame. Services that are told by the
    // platform need nothing here.
    virtual void Poll() {}
};

}  // namespace Engine
