// The short time texts a component can ask TimeConvertor for.
#pragma once

#include <cstdint>

namespace Kelbo::Time {

enum class TimeFormat : std::int32_t {
    OnlyMinutes = 0,
    TwoValuesWithText = 1,
    ThreeValuesWithText = 2,
    MinutesWithText = 3,
    UpToTwoValuesWithText = 4,
    OnlyHoursMinutes = 5,
    HoursMinutesWithText = 6,
    TwoValues = 7,
    MinutesWithMediumText = 8,
    HoursWithText = 9,
};

}  // namespace Kelbo::Time
