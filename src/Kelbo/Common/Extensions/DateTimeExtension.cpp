// Next day, next week (Monday) and next month, each at midnight.
#include "Kelbo/Common/Extensions/DateTimeExtension.h"

namespace Kelbo::Common::Extensions {
namespace {

// Works out the start of a later day by counting calendar days, dropping the time of day of the
// input. The CivilTime overloads hold the rules. The Instant overloads convert to local time, call
// them and convert back.
Engine::CivilTime MidnightAfter(const Engine::CivilTime& date, int days) {
    Engine::CivilTime result;
    // Going through a day number lets month and year ends carry over: 31 January plus 1 gives 1
    // February.
    Engine::WallClock::CivilFromDays(Engine::WallClock::DaysFromCivil(date.year, date.month, date.day) + days,
                                     result.year, result.month, result.day);
    return result;
}

}  // namespace

Engine::CivilTime DateTimeExtension::NextDay(const Engine::CivilTime& date) { return MidnightAfter(date, 1); }

Engine::CivilTime DateTimeExtension::NextWeek(const Engine::CivilTime& date) {
    const int dayOfWeek = Engine::WallClock::DayOfWeek(date);  // 0 = Sunday
    // Monday (1) gives 7, a full week on, and Saturday (6) gives 2. Sunday (0) needs its own case,
    // as 8 - 0 would skip a Monday.
    return MidnightAfter(date, dayOfWeek == 0 ? 1 : 8 - dayOfWeek);
}

Engine::CivilTime DateTimeExtension::NextMonth(const Engine::CivilTime& date) {
    Engine::CivilTime result;
    // December rolls over into January of the following year.
    result.year = date.month == 12 ? date.year + 1 : date.year;
    result.month = date.month == 12 ? 1 : date.month + 1;
    result.day = 1;
    return result;
}

Engine::Instant DateTimeExtension::NextDay(Engine::Instant date) {
    // The step is taken on the local calendar, not as 24 hours, so a day with a clock change still
    // leads to local midnight.
    return Engine::WallClock::FromLocal(NextDay(Engine::WallClock::ToLocal(date)));
}

Engine::Instant DateTimeExtension::NextWeek(Engine::Instant date) {
    return Engine::WallClock::FromLocal(NextWeek(Engine::WallClock::ToLocal(date)));
}

Engine::Instant DateTimeExtension::NextMonth(Engine::Instant date) {
    return Engine::WallClock::FromLocal(NextMonth(Engine::WallClock::ToLocal(date)));
}

}  // namespace Kelbo::Common::Extensions
