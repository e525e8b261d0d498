// Recording local notifications for tests: keeps every call in order, can fail sends, and delivers a
// "received while running" notification when the test says so.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/Services/ILocalNotifications.h"

namespace Engine {

class FakeNotifications : public ILocalNotifications {
public:
    void CancelAllNotifications() override;
    void RegisterChannel(const NotificationChannel& channel) override;
    // Throws std::runtime_error while failures are scripted.
    int SendNotification(const LocalNotification& notification) override;
    void CancelNotification(int id) override;
    Sink<int>& NotificationReceived() override { return received_; }

    // The next count sends throw.
    void FailNextSends(int count = 1) { failures_ = count; }
    // Raises NotificationReceived(id), as the platform would.
    void Receive(int id) { received_.Raise(id); }

    // "CancelAll", "RegisterChannel <id>", "Send <id>" (or "Send failed"), "Cancel <id>".
    const std::vector<std::string>& Calls() const { return calls_; }
    const std::vector<NotificationChannel>& Channels() const { return channels_; }
    // Every successful send in order, with its id.
    const std::vector<std::pair<int, LocalNotification>>& Sent() const { return sent_; }
    // What is still scheduled, by id.
    const std::map<int, LocalNotification>& Scheduled() const { return scheduled_; }

private:
    std::vector<std::string> calls_;
    std::vector<NotificationChannel> channels_;
    std::vector<std::pair<int, LocalNotification>> sent_;
    std::map<int, LocalNotification> scheduled_;
    int failures_ = 0;
    int nextId_ = 1;
    Event<int> received_;
};

}  // namespace Engine
