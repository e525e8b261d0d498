// Seconds to the short time texts of timers, build times, bonus durations and offline time, with the unit
// letters taken from the localization table.
#pragma once

#include <cstdint>
#include <string>

#include "Kelbo/Time/TimeFormat.h"

namespace Kelbo::Time {

class TimeConvertor {
public:
    TimeConvertor() = delete;

    static constexpr int _secondsPerDay = 86400;
    static constexpr int _secondsPerHour = 3600;
    static constexpr int _secondsPerMinute = 60;

    // A value outside the enumeration reads as OnlyMinutes.
    static std::string ToString(double seconds, TimeFormat type);
    // The two-unit text of the offline-earnings window, from the seconds cut to a 32-bit integer.
    static std::string GetStringTime(double seconds);
    // Whole cycles in remainderSeconds, leaving the rest there; 0 for a cycle of 0 (remainder unchanged).
    static std::int64_t GetIntegerNumberUnits(int cycle, std::int64_t& remainderSeconds);
};

}  // namespace Kelbo::Time
