// Reminders that bring the player back: every time the game goes to the background (and at start and on a
// language change) the scene's reminders are scheduled afresh at now + their delay, in the player's language.
#pragma once

#include <string>
#include <vector>

#include "Kelbo/Common/SingletonBehaviour.h"
#include "Kelbo/Notifications/NotificationData.h"
#include "engine/Core/Ref.h"

namespace Kelbo::Localization {
class ILocalization;
class Localization;
}  // namespace Kelbo::Localization

namespace Kelbo::Notifications {

class Notification : public Kelbo::Common::SingletonBehaviour<Notification> {
public:
    static constexpr const char* _channelId = "generalNotifications";
    static constexpr const char* ChannelName = "General Channel";
    static constexpr const char* ChannelDescription = "Generic notifications";
    // High, on the platform's 0 to 4 scale.
    static constexpr int ChannelImportance = 4;

    explicit Notification(std::vector<NotificationData> notificationCollection = {})
        : _notificationCollection(std::move(notificationCollection)) {}

    // Cancels everything scheduled, registers the channel and sends every reminder again; returns the ids of
    // the reminders that were sent (a failed one is skipped and the rest are still sent).
    std::vector<int> ScheduleAll();

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

protected:
    void OnAwake() override;

private:
    void OnLanguageChanged(Kelbo::Localization::ILocalization* localization);
    void OnNotificationReceived(int id);
    std::string Localize(const std::string& key);

    std::vector<NotificationData> _notificationCollection;
    Engine::Ref<Kelbo::Localization::Localization> _localization;
};

}  // namespace Kelbo::Notifications
