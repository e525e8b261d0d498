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

    // Minutes in 64 bits (no count of days overflows them); the ticks are held at the ends of their range.
    Engine::Ticks GetTimeSpan() const {
        const std::int64_t totalMinutes = (static_cast<std::int64_t>(Days) * 24 + Hours) * 60 + Minutes;
        constexpr std::int64_t ticksPerMinute = std::chrono::duration_cast<Engine::Ticks>(std::chrono::minutes(1)).count();
        std::int64_t ticks = 0;
        if (__builtin_mul_overflow(totalMinutes, ticksPerMinute, &ticks))
            return totalMinutes > 0 ? Engine::Ticks::max() : Engine::Ticks::min();
        return Engine::Ticks{ticks};
    }
};

ENGINE_JSON_RECORD(DateTimeNotificationData, Days, Hours, Minutes)

}  // namespace Kelbo::Notifications
