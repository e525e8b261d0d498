// Wall clock behind an interface: UTC instants in 100 ns ticks, file times, and civil (calendar) times.
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

namespace Engine {

// 100 ns ticks, the resolution of file times.
using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
// A point in UTC.
using Instant = std::chrono::time_point<std::chrono::system_clock, Ticks>;

// A calendar date and time of day, with no zone of its own.
struct CivilTime {
    int year = 1601;
    int month = 1;   // 1..12
    int day = 1;     // 1..31
    int hour = 0;
    int minute = 0;
    int second = 0;
    std::int64_t subTicks = 0;  // 100 ns ticks below the second

    bool operator==(const CivilTime&) const = default;
    std::string ToString() const;  // "YYYY-MM-DD hh:mm:ss"
};

class IWallClock {
public:
    virtual ~IWallClock() = default;
    virtual Instant NowUtc() const = 0;
    // A monotonic millisecond count for measuring work (budgets), not for dates.
    virtual double SteadyMilliseconds() const = 0;
};

class SystemWallClock : public IWallClock {
public:
    Instant NowUtc() const override;
    double SteadyMilliseconds() const override;
};

// A clock that moves only when told; tests and simulated runs use it.
class FakeWallClock : public IWallClock {
public:
    explicit FakeWallClock(Instant now = Instant{}) : now_(now) {}
    Instant NowUtc() const override { return now_; }
    double SteadyMilliseconds() const override { return steadyMs_; }
    void Set(Instant now) { now_ = now; }
    void Advance(Ticks by);  // held at the ends of the tick range
    void AdvanceSeconds(double seconds);
    void SetSteady(double ms) { steadyMs_ = ms; }
    void AdvanceSteady(double ms) { steadyMs_ += ms; }

private:
    Instant now_;
    double steadyMs_ = 0;
};

class WallClock {
public:
    static IWallClock& Current();
    static void SetCurrent(std::shared_ptr<IWallClock> clock);  // null restores the system clock
    static Instant Now() { return Current().NowUtc(); }
    static double SteadyMilliseconds() { return Current().SteadyMilliseconds(); }

    // File time: 100 ns ticks since 1601-01-01 00:00 UTC.
    static std::int64_t ToFileTime(Instant t);
    static Instant FromFileTime(std::int64_t fileTime);

    // Zone-free conversions: the civil time read as UTC. A date beyond the tick range is held at its end.
    static CivilTime ToUtcCivil(Instant t);
    static Instant FromUtcCivil(const CivilTime& c);

    // The device's local zone (localtime_r / mktime, so TZ and daylight saving apply).
    static CivilTime ToLocal(Instant t);
    static Instant FromLocal(const CivilTime& c);

    // 0 = Sunday .. 6 = Saturday.
    static int DayOfWeek(const CivilTime& c);
    // Days since 1970-01-01 of a civil date, and back.
    static std::int64_t DaysFromCivil(int year, int month, int day);
    static void CivilFromDays(std::int64_t days, int& year, int& month, int& day);

    static double Seconds(Ticks d) { return std::chrono::duration<double>(d).count(); }
    // Rounded to ticks; NaN is 0 and a count beyond the tick range is held at its end.
    static Ticks FromSeconds(double seconds);
    // t + by, held at the ends of the tick range instead of overflowing.
    static Instant AddSaturating(Instant t, Ticks by);
};

}  // namespace Engine
