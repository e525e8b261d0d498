// One reminder of the scene's list: the localization keys of its title and text, and its delay.
#pragma once

#include <string>

#include "Kelbo/Notifications/DateTimeNotificationData.h"
#include "engine/Resources/Json.h"

namespace Kelbo::Notifications {

struct NotificationData {
    std::string KeyLocTitle;
    std::string KeyLocText;
    DateTimeNotificationData TimeNotification;
};

ENGINE_JSON_RECORD(NotificationData, KeyLocTitle, KeyLocText, TimeNotification)

}  // namespace Kelbo::Notifications
