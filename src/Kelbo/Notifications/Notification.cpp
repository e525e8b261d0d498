// Scheduling of the reminders on the platform's local-notification service.
#include "Kelbo/Notifications/Notification.h"

#include <exception>

#include "Kelbo/Localization/Localization.h"
#include "engine/Services/ILocalNotifications.h"
#include "engine/Services/Services.h"
#include "engine/System/Log.h"
#include "engine/System/WallClock.h"

namespace Kelbo::Notifications {

void Notification::OnAwake() {
    _localization = Kelbo::Localization::Localization::Instance();
    // Subscribing before the first ScheduleAll means a later language change schedules again with
    // texts in the new language.
    if (auto* localization = _localization.Get())
        localization->LanguageChanged().Add(this, &Notification::OnLanguageChanged);
    else
        Engine::Log::Warning("[Notification] No localization in the scene: reminders show their keys");
    ScheduleAll();
}

void Notification::OnDestroy() {
    // The reference is tested again because OnAwake may have found no localization, and then
    // nothing was subscribed.
    if (auto* localization = _localization.Get())
        localization->LanguageChanged().Remove(this, &Notification::OnLanguageChanged);
}

// The current service is asked each time, so that a service swapped in between is never left holding us.
void Notification::OnEnable() {
    Engine::Services::Notifications().NotificationReceived().Add(this, &Notification::OnNotificationReceived);
}

void Notification::OnDisable() {
    Engine::Services::Notifications().NotificationReceived().Remove(this, &Notification::OnNotificationReceived);
}

// Only going to the background reschedules: what was scheduled then stays when the player comes back.
void Notification::OnApplicationPause(bool paused) {
    if (paused) ScheduleAll();
}

// Texts are looked up when a reminder is sent, so reminders already scheduled keep the old
// language until they are cancelled and sent again.
void Notification::OnLanguageChanged(Kelbo::Localization::ILocalization*) { ScheduleAll(); }

void Notification::OnNotificationReceived(int id) { Engine::Services::Notifications().CancelNotification(id); }

std::string Notification::Localize(const std::string& key) {
    if (auto* localization = _localization.Get()) return localization->GetValue(key);
    return key;
}

std::vector<int> Notification::ScheduleAll() {
    Engine::ILocalNotifications& service = Engine::Services::Notifications();
    // Cancelling first keeps repeated calls from piling up duplicates of the same reminders.
    service.CancelAllNotifications();
    // The channel is registered ahead of the loop because each notification below refers to it by
    // id.
    service.RegisterChannel({_channelId, ChannelName, ChannelDescription, ChannelImportance});

    std::vector<int> ids;
    for (const NotificationData& data : _notificationCollection) {
        // -1 means not sent: it remains when an exception is thrown before the assignment, and a
        // -1 from the service is treated alike. Skipped reminders leave no gap in the result, so
        // its positions need not match those of the collection.
        int id = -1;
        try {
            Engine::LocalNotification notification;
            notification.title = Localize(data.KeyLocTitle);
            notification.text = Localize(data.KeyLocText);
            // A delay of 1 day and 2 hours fires 1560 minutes after this moment. GetTimeSpan can
            // return the largest or smallest tick count, which a plain addition to the current
            // time could overflow.
            notification.fireTime =
                Engine::WallClock::AddSaturating(Engine::WallClock::Now(), data.TimeNotification.GetTimeSpan());
            notification.channelId = _channelId;
            id = service.SendNotification(notification);
        } catch (const std::exception& e) {
            Engine::Log::Warning("[Notification] Reminder '", data.KeyLocTitle, "' not scheduled: ", e.what());
        }
        if (id != -1) ids.push_back(id);
    }
    return ids;
}

}  // namespace Kelbo::Notifications
