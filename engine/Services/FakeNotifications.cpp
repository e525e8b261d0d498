// Fake local notifications: an in-memory schedule and a call log.
#include "engine/Services/FakeNotifications.h"

#include <algorithm>
#include <stdexcept>

namespace Engine {

// Writes a text line to calls_ for every call that acts on the schedule or the channels, while the
// data itself goes into separate containers. Cancelling touches scheduled_ alone, so a test can
// still read from sent_ what was once sent.
void FakeNotifications::CancelAllNotifications() {
    calls_.push_back("CancelAll");
    scheduled_.clear();
}

void FakeNotifications::RegisterChannel(const NotificationChannel& channel) {
    calls_.push_back("RegisterChannel " + channel.id);
    auto it = std::find_if(channels_.begin(), channels_.end(),
                           [&](const NotificationChannel& c) { return c.id == channel.id; });
    if (it != channels_.end()) *it = channel;
    else channels_.push_back(channel);
}

int FakeNotifications::SendNotification(const LocalNotification& notification) {
    // One scripted failure is used up per throw, before an id is taken: after FailNextSends(1) on
    // a new object, the first send throws and the second returns 1.
    if (failures_ > 0) {
        --failures_;
        calls_.push_back("Send failed");
        throw std::runtime_error("notification could not be sent");
    }
    const int id = nextId_++;
    calls_.push_back("Send " + std::to_string(id));
    sent_.emplace_back(id, notification);
    scheduled_[id] = notification;
    return id;
}

void FakeNotifications::CancelNotification(int id) {
    calls_.push_back("Cancel " + std::to_string(id));
    scheduled_.erase(id);
}

}  // namespace Engine
