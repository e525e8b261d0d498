// The delay of a reminder after the player leaves the game, in days, hours and minutes.
#pragma once

#include <chrono>
#include <cstdint>

#include "engine/Resources/Json.h"
#include "engine/System/WallClock.h"

namespace Kelbo::Notifications {

struct DateTimeNotificationData {
    int Days = 0;
    int Hours = 0;
    int Minutes = 0;

    // Computed in 64 bits, so that no count of days overflows.
    Engine::Ticks GetTimeSpan() const {
        const std::int64_t totalMinutes = (static_cast<std::int64_t>(Days) * 24 + Hours) * 60 + Minutes;
        return std::chrono::duration_cast<Engine::Ticks>(std::chrono::minutes(totalMinutes));
    }
};

ENGINE_JSON_RECORD(DateTimeNotificationData, Days, Hours, Minutes)

}  // namespace Kelbo::Notifications
