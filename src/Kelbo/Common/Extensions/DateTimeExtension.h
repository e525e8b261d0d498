// Next day, next week (Monday) and next month, each at midnight.
#pragma once

#include "engine/System/WallClock.h"

namespace Kelbo::Common::Extensions {

class DateTimeExtension {
public:
    DateTimeExtension() = delete;

    // Calendar form: midnight of the day found, in the calendar of the input.
    static Engine::CivilTime NextDay(const Engine::CivilTime& date);
    // The next Monday strictly after date: from a Sunday one day on, from Monday..Saturday (1..6) 8 - day days on.
    static Engine::CivilTime NextWeek(const Engine::CivilTime& date);
    // The first day of the month after date's month.
    static Engine::CivilTime NextMonth(const Engine::CivilTime& date);

    // Instants: the same on the device's local calendar, returning local midnight as an instant.
    static Engine::Instant NextDay(Engine::Instant date);
    static Engine::Instant NextWeek(Engine::Instant date);
    static Engine::Instant NextMonth(Engine::Instant date);
};

}  // namespace Kelbo::Common::Extensions
