// Wall clock and calendar conversions (civil-from-days after the proleptic Gregorian calendar).
#include "engine/System/WallClock.h"

#include <cmath>
#include <cstdio>
#include <ctime>
#include <limits>

namespace Engine {
namespace {

// Converts between tick instants counted from 1970, file times counted from 1601, and calendar
// fields, and holds the replaceable current clock. Calendar conversions go through whole seconds
// and a day number, with the part below a second carried separately as ticks. Divisions round down
// so that times before 1970 work, and sums and products that could leave the 64-bit range stop at
// its ends.
constexpr std::int64_t kTicksPerSecond = 10'000'000;
// Ticks between 1601-01-01 and 1970-01-01.
constexpr std::int64_t kFileTimeEpochOffset = 116'444'736'000'000'000LL;

std::shared_ptr<IWallClock>& CurrentClock() {
    static std::shared_ptr<IWallClock> clock = std::make_shared<SystemWallClock>();
    return clock;
}

// Plain division rounds toward zero, which would put the second before 1970 on day 0; here
// FloorDiv(-1, 86400) is -1.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    std::int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return q;
}

// The remainder of FloorDiv, without forming the product that overflows at the low end of the range.
std::int64_t FloorMod(std::int64_t a, std::int64_t b) {
    // For a = -1 and b = 10,000,000 the remainder -1 becomes 9,999,999, matching a quotient
    // rounded down.
    const std::int64_t r = a % b;
    return r != 0 && ((r < 0) != (b < 0)) ? r + b : r;
}

// Held at the ends of the 64-bit range: calendar dates far outside the tick range end there instead of wrapping.
std::int64_t SaturatingSum(std::int64_t a, std::int64_t b) {
    std::int64_t sum = 0;
    // A sum overflows only when both operands have the same sign, so the sign of b alone tells
    // which end was passed.
    if (__builtin_add_overflow(a, b, &sum))
        return b > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
    return sum;
}

std::int64_t SaturatingProduct(std::int64_t a, std::int64_t b) {
    std::int64_t product = 0;
    if (__builtin_mul_overflow(a, b, &product))
        return (a < 0) != (b < 0) ? std::numeric_limits<std::int64_t>::min() : std::numeric_limits<std::int64_t>::max();
    return product;
}

}  // namespace

std::string CivilTime::ToString() const {
    // Fields with extreme values are cut off at the buffer size by snprintf. The sub-second ticks
    // are not printed.
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d %02d:%02d:%02d", year, month, day, hour, minute, second);
    return buffer;
}

Instant SystemWallClock::NowUtc() const {
    return std::chrono::time_point_cast<Ticks>(std::chrono::system_clock::now());
}

double SystemWallClock::SteadyMilliseconds() const {
    using namespace std::chrono;
    return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

void FakeWallClock::Advance(Ticks by) {
    // Moves only the UTC time; the steady count has its own setters.
    now_ = WallClock::AddSaturating(now_, by);
}

void FakeWallClock::AdvanceSeconds(double seconds) {
    Advance(WallClock::FromSeconds(seconds));
}

IWallClock& WallClock::Current() { return *CurrentClock(); }

void WallClock::SetCurrent(std::shared_ptr<IWallClock> clock) {
    CurrentClock() = clock ? std::move(clock) : std::make_shared<SystemWallClock>();
}

// Saturating, so a damaged record's extreme value cannot overflow.
std::int64_t WallClock::ToFileTime(Instant t) {
    const std::int64_t ticks = t.time_since_epoch().count();
    // The offset is positive, so only the upper end can overflow here, and only the lower end in
    // the reverse conversion.
    if (ticks > std::numeric_limits<std::int64_t>::max() - kFileTimeEpochOffset) return std::numeric_limits<std::int64_t>::max();
    return ticks + kFileTimeEpochOffset;
}

Instant WallClock::FromFileTime(std::int64_t fileTime) {
    if (fileTime < std::numeric_limits<std::int64_t>::min() + kFileTimeEpochOffset)
        return Instant{Ticks{std::numeric_limits<std::int64_t>::min()}};
    return Instant{Ticks{fileTime - kFileTimeEpochOffset}};
}

std::int64_t WallClock::DaysFromCivil(int year, int month, int day) {
    // Years are counted from March, which puts the leap day last; January and February belong to
    // the year before.
    const std::int64_t y = static_cast<std::int64_t>(year) - (month <= 2 ? 1 : 0);
    const std::int64_t era = FloorDiv(y, 400);
    const std::int64_t yoe = y - era * 400;
    const std::int64_t mp = (month + 9) % 12;
    // The fraction gives the days before a month counted from March: 31 for April (mp 1), 61 for
    // May (mp 2).
    const std::int64_t doy = (153 * mp + 2) / 5 + day - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // An era of 400 years has 146097 days. For 1970-01-01, era 4 and doe 135080 add up to 719468,
    // so the result is 0.
    return era * 146097 + doe - 719468;
}

void WallClock::CivilFromDays(std::int64_t days, int& year, int& month, int& day) {
    days += 719468;
    const std::int64_t era = FloorDiv(days, 146097);
    const std::int64_t doe = days - era * 146097;
    // The corrections take out leap days before dividing. On the last day of an era, 146096, they
    // give year 399 where a plain division by 365 would give 400.
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // Inverts the month formula: day 306 gives 1532 / 153 = 10, which is January.
    const std::int64_t mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(yoe + era * 400 + (month <= 2 ? 1 : 0));
}

CivilTime WallClock::ToUtcCivil(Instant t) {
    const std::int64_t ticks = t.time_since_epoch().count();
    // One tick before 1970 becomes second -1, day -1 and second of day 86399: 1969-12-31 23:59:59
    // with 9,999,999 ticks.
    const std::int64_t seconds = FloorDiv(ticks, kTicksPerSecond);
    const std::int64_t days = FloorDiv(seconds, 86400);
    const std::int64_t secondOfDay = seconds - days * 86400;
    CivilTime c;
    CivilFromDays(days, c.year, c.month, c.day);
    c.hour = static_cast<int>(secondOfDay / 3600);
    c.minute = static_cast<int>(secondOfDay % 3600 / 60);
    c.second = static_cast<int>(secondOfDay % 60);
    c.subTicks = FloorMod(ticks, kTicksPerSecond);
    return c;
}

Instant WallClock::FromUtcCivil(const CivilTime& c) {
    // Fields are not range-checked, so hour 24 carries into the next day.
    const std::int64_t seconds = SaturatingSum(SaturatingProduct(DaysFromCivil(c.year, c.month, c.day), 86400),
                                               c.hour * 3600LL + c.minute * 60LL + c.second);
    return Instant{Ticks{SaturatingSum(SaturatingProduct(seconds, kTicksPerSecond), c.subTicks)}};
}

CivilTime WallClock::ToLocal(Instant t) {
    const std::int64_t ticks = t.time_since_epoch().count();
    const std::int64_t seconds = FloorDiv(ticks, kTicksPerSecond);
    std::time_t tt = static_cast<std::time_t>(seconds);
    std::tm tm{};
    // localtime_r need not read TZ itself, so the zone is loaded first.
    tzset();
    localtime_r(&tt, &tm);
    CivilTime c;
    c.year = tm.tm_year + 1900;
    c.month = tm.tm_mon + 1;
    c.day = tm.tm_mday;
    c.hour = tm.tm_hour;
    c.minute = tm.tm_min;
    c.second = tm.tm_sec;
    c.subTicks = FloorMod(ticks, kTicksPerSecond);
    return c;
}

Instant WallClock::FromLocal(const CivilTime& c) {
    std::tm tm{};
    tm.tm_year = c.year - 1900;
    tm.tm_mon = c.month - 1;
    tm.tm_mday = c.day;
    tm.tm_hour = c.hour;
    tm.tm_min = c.minute;
    tm.tm_sec = c.second;
    tm.tm_isdst = -1;  // let the zone rules decide
    tzset();
    const std::time_t tt = std::mktime(&tm);
    // mktime works in whole seconds, so the sub-second ticks are added afterwards.
    return Instant{Ticks{SaturatingSum(SaturatingProduct(static_cast<std::int64_t>(tt), kTicksPerSecond), c.subTicks)}};
}

int WallClock::DayOfWeek(const CivilTime& c) {
    // The remainder lies in -6..6, and adding 11 makes it positive with day 0 on 4, Thursday. Day
    // -1 gives 10 % 7 = 3, Wednesday.
    const std::int64_t days = DaysFromCivil(c.year, c.month, c.day);
    // 1970-01-01 was a Thursday.
    return static_cast<int>(((days % 7) + 11) % 7);
}

Ticks WallClock::FromSeconds(double seconds) {
    // NaN would fail both limit checks below and reach llround, which has no defined result for
    // it.
    if (std::isnan(seconds)) return Ticks{0};
    const double ticks = seconds * static_cast<double>(kTicksPerSecond);
    // 2^63 as a double; every double below it converts exactly.
    constexpr double limit = 9223372036854775808.0;
    if (ticks >= limit) return Ticks::max();
    if (ticks <= -limit) return Ticks::min();
    return Ticks{static_cast<std::int64_t>(std::llround(ticks))};
}

Instant WallClock::AddSaturating(Instant t, Ticks by) {
    return Instant{Ticks{SaturatingSum(t.time_since_epoch().count(), by.count())}};
}

}  // namespace Engine
