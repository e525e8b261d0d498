// Notification schedule as JSON, rewritten atomically on every change.
#include "engine/Services/DesktopNotifications.h"

#include <algorithm>
#include <climits>
#include <stdexcept>
#include <system_error>
#include <utility>

#include "engine/Core/Application.h"
#include "engine/Resources/Json.h"
#include "engine/Services/AtomicFile.h"
#include "engine/Services/IsoTime.h"
#include "engine/System/Log.h"

namespace Engine {
namespace {

// Keeps notification channels and scheduled notifications in memory and mirrors them to one JSON
// file. The records here are the file's form: Load turns them into the live lists when the object
// is constructed, and Save writes the whole schedule back after a change. Sending needs a channel
// that is already registered, whether in this run or loaded from the file. Nothing fires by
// itself: Poll has to be called to take out due notifications and raise their ids.
struct ChannelRecord {
    std::string id;
    std::string name;
    std::string description;
    int importance = 0;
};
ENGINE_JSON_RECORD(ChannelRecord, id, name, description, importance)

struct NotificationRecord {
    int id = 0;
    std::string title;
    std::string text;
    std::int64_t fireTime = 0;  // file time
    std::string channel;
};
ENGINE_JSON_RECORD(NotificationRecord, id, title, text, fireTime, channel)

struct ScheduleRecord {
    int nextId = 1;
    std::vector<ChannelRecord> channels;
    std::vector<NotificationRecord> notifications;
};
ENGINE_JSON_RECORD(ScheduleRecord, nextId, channels, notifications)

}  // namespace

DesktopNotifications::DesktopNotifications() : DesktopNotifications(DefaultFile()) {}

DesktopNotifications::DesktopNotifications(std::filesystem::path file) : file_(std::move(file)) { Load(); }

std::filesystem::path DesktopNotifications::DefaultFile() {
    return std::filesystem::path(Application::PersistentDataPath()) / "notifications.json";
}

void DesktopNotifications::Load() {
    std::string text;
    // With no file yet, the lists stay empty and the ids keep their starting value.
    if (!AtomicFile::Read(file_, text)) return;
    ScheduleRecord record;
    try {
        // Parsed into a local record first, so a broken file leaves the members untouched instead
        // of half filled.
        record = ParseJson(text, file_.string()).get<ScheduleRecord>();
    } catch (const std::exception& e) {
        Log::Warning("notifications: ignoring an unreadable schedule: ", e.what());
        return;
    }
    for (const ChannelRecord& c : record.channels) channels_.push_back({c.id, c.name, c.description, c.importance});
    const Instant now = WallClock::Now();
    bool dropped = false;
    for (const NotificationRecord& n : record.notifications) {
        LocalNotification notification{n.title, n.text, WallClock::FromFileTime(n.fireTime), n.channel};
        // Already due, so it is logged and left out of the schedule. received_ is not raised for
        // it, and Poll will not see it.
        if (notification.fireTime <= now) {
            Log::Info("notification shown while the game was closed (", ToIsoUtc(notification.fireTime), "): ",
                     n.title, ": ", n.text);
            dropped = true;
            continue;
        }
        scheduled_.push_back({n.id, std::move(notification)});
        // The next id stays above the loaded ones: ids 3 and 7 with a stored nextId of 5 give 8.
        // After INT_MAX numbering starts again at 1, as adding 1 would overflow.
        nextId_ = std::max(nextId_, n.id == INT_MAX ? 1 : n.id + 1);
    }
    // A stored value of zero or less counts as 1, so ids stay positive.
    nextId_ = std::max(nextId_, record.nextId > 0 ? record.nextId : 1);
    // Without this the dropped notifications would be logged again at the next start.
    if (dropped) Save();
}

void DesktopNotifications::Save() const {
    ScheduleRecord record;
    record.nextId = nextId_;
    for (const NotificationChannel& c : channels_) record.channels.push_back({c.id, c.name, c.description, c.importance});
    for (const Scheduled& s : scheduled_)
        record.notifications.push_back({s.id, s.notification.title, s.notification.text,
                                        WallClock::ToFileTime(s.notification.fireTime), s.notification.channelId});
    const Json json = record;
    std::string error;
    // Texts come from localization files: bad UTF-8 is replaced rather than failing the write.
    if (!AtomicFile::Write(file_, json.dump(2, ' ', false, Json::error_handler_t::replace), error))
        Log::Warning("notifications: cannot keep the schedule: ", error);
}

// Finds an id that no scheduled notification has. With nextId_ at 4 and ids 4 and 5 scheduled, it
// returns 6 and leaves 7 for the next call. The search matters after numbering has wrapped round
// to 1, where old ids may still be waiting. The caller saves the new counter.
int DesktopNotifications::TakeId() {
    auto used = [this](int id) {
        return std::any_of(scheduled_.begin(), scheduled_.end(), [id](const Scheduled& s) { return s.id == id; });
    };
    while (used(nextId_)) nextId_ = nextId_ == INT_MAX ? 1 : nextId_ + 1;
    const int id = nextId_;
    nextId_ = nextId_ == INT_MAX ? 1 : nextId_ + 1;
    return id;
}

void DesktopNotifications::CancelAllNotifications() {
    scheduled_.clear();
    Save();
}

void DesktopNotifications::RegisterChannel(const NotificationChannel& channel) {
    // Both checks come before any change, so a refused channel leaves the list and the file as
    // they were.
    if (channel.id.empty()) throw std::invalid_argument("a notification channel needs an id");
    if (channel.importance < 0 || channel.importance > 4)
        throw std::invalid_argument("notification channel importance must be 0 to 4");
    auto it = std::find_if(channels_.begin(), channels_.end(),
                           [&](const NotificationChannel& c) { return c.id == channel.id; });
    // Registering an id again replaces that channel in place, so calling this at each start adds
    // no duplicates.
    if (it != channels_.end()) *it = channel;
    else channels_.push_back(channel);
    Save();
}

int DesktopNotifications::SendNotification(const LocalNotification& notification) {
    const bool known = std::any_of(channels_.begin(), channels_.end(),
                                   [&](const NotificationChannel& c) { return c.id == notification.channelId; });
    // Thrown before TakeId, so a refused notification uses up no id.
    if (!known) throw std::invalid_argument("unknown notification channel \"" + notification.channelId + "\"");
    const int id = TakeId();
    // The fire time is not checked: one already past is raised by the next Poll.
    scheduled_.push_back({id, notification});
    Save();
    Log::Info("notification #", id, " scheduled for ", ToIsoUtc(notification.fireTime), ": ", notification.title);
    return id;
}

void DesktopNotifications::CancelNotification(int id) {
    auto it = std::remove_if(scheduled_.begin(), scheduled_.end(), [id](const Scheduled& s) { return s.id == id; });
    // An unknown or already raised id is ignored, and the file is not rewritten.
    if (it == scheduled_.end()) return;
    scheduled_.erase(it, scheduled_.end());
    Save();
}

void DesktopNotifications::Poll() {
    const Instant now = WallClock::Now();
    std::vector<Scheduled> due;
    for (auto it = scheduled_.begin(); it != scheduled_.end();) {
        if (it->notification.fireTime <= now) {
            due.push_back(std::move(*it));
            it = scheduled_.erase(it);
        } else {
            ++it;
        }
    }
    if (due.empty()) return;
    // Saved before the handlers run, so a notification already taken out does not come back from
    // the file if the program ends inside one of them.
    Save();
    // After a long gap several may be due together: they are raised oldest first, and equal times
    // keep their order in the schedule.
    std::stable_sort(due.begin(), due.end(), [](const Scheduled& a, const Scheduled& b) {
        return a.notification.fireTime < b.notification.fireTime;
    });
    // Removed before raising, so handlers may cancel or send freely.
    for (const Scheduled& s : due) {
        Log::Info("notification #", s.id, ": ", s.notification.title, ": ", s.notification.text);
        received_.Raise(s.id);
    }
}

}  // namespace Engine
