// Desktop stand-in for local notifications: the schedule is kept in "notifications.json" in the data folder,
// and Poll logs each notification whose time the clock has passed and raises it as received. Notifications
// that came due while the program was not running are logged as shown then, not raised.
#pragma once

#include <filesystem>
#include <vector>

#include "engine/Services/ILocalNotifications.h"

namespace Engine {

class DesktopNotifications : public ILocalNotifications {
public:
    struct Scheduled {
        int id = 0;
        LocalNotification notification;
    };

    DesktopNotifications();
    // Reads the schedule kept in file, if any.
    explicit DesktopNotifications(std::filesystem::path file);

    void CancelAllNotifications() override;
    void RegisterChannel(const NotificationChannel& channel) override;
    int SendNotification(const LocalNotification& notification) override;
    void CancelNotification(int id) override;
    Sink<int>& NotificationReceived() override { return received_; }
    void Poll() override;

    const std::vector<Scheduled>& ScheduledNotifications() const { return scheduled_; }
    const std::vector<NotificationChannel>& Channels() const { return channels_; }
    const std::filesystem::path& File() const { return file_; }
    static std::filesystem::path DefaultFile();

private:
    void Load();
    void Save() const;
    int TakeId();

    std::filesystem::path file_;
    std::vector<NotificationChannel> channels_;
    std::vector<Scheduled> scheduled_;
    int nextId_ = 1;
    Event<int> received_;
};

}  // namespace Engine
