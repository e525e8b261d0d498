// Save record of a wall-clock timer: its dates as file times (100 ns ticks since 1601-01-01 UTC).
#pragma once

#include <cstdint>

#include "engine/Resources/Json.h"

namespace Kelbo::Time::Timer::Data {

struct TimerData {
    bool IsActive = false;
    std::int64_t StartDate = 0;  // 0 reads as "now"
    std::int64_t EndDate = 0;    // 0 reads as "now"
};

ENGINE_JSON_RECORD(TimerData, IsActive, StartDate, EndDate)

}  // namespace Kelbo::Time::Timer::Data
