// Time texts: splitting seconds into days, hours, minutes and seconds, and the unit letters.
#include "Kelbo/Time/TimeConvertor.h"

#include <array>
#include <cmath>
#include <limits>
#include <memory>

#include "Kelbo/Localization/Localization.h"
#include "Kelbo/Localization/Localized/LocalizedValue.h"
#include "Kelbo/Localization/NumberText.h"
#include "Kelbo/Localization/StringFormat.h"
#include "Kelbo/ScientificNotation/ScientificNotationExtension.h"

namespace Kelbo::Time {
namespace {

using Kelbo::Localization::StringFormat;
using Kelbo::Localization::Localized::LocalizedValue;

// The unit texts in the order _shortDay, _shortHour, _shortMinute, _shortSecond, _mediumMinute.
constexpr std::array<const char*, 5> UnitKeys{"short.day", "short.hour", "short.minute", "short.second",
                                              "medium.minute"};

struct Units {
    std::array<std::unique_ptr<LocalizedValue>, 5> values;

    // Built once a localization exists, and again when the one they followed is gone, so that a first use
    // before the localization does not leave the units empty for the rest of the run.
    void Bind() {
        if (values[0] && values[0]->IsBound()) return;
        for (auto& value : values) value.reset();
        if (!Kelbo::Localization::Localization::Instance()) return;
        for (std::size_t i = 0; i < values.size(); ++i) values[i] = std::make_unique<LocalizedValue>(UnitKeys[i]);
    }
    std::string Get(std::size_t i) const { return values[i] ? values[i]->Value() : std::string(); }
};

Units& TheUnits() {
    static Units units;
    units.Bind();
    return units;
}

// Cut toward zero; out-of-range values saturate and NaN reads as 0 instead of overflowing the cast.
template <class T>
T Cut(double seconds) {
    if (std::isnan(seconds)) return 0;
    constexpr double low = static_cast<double>(std::numeric_limits<T>::min());
    constexpr double high = static_cast<double>(std::numeric_limits<T>::max());
    if (seconds <= low) return std::numeric_limits<T>::min();
    if (seconds >= high) return std::numeric_limits<T>::max();
    return static_cast<T>(seconds);
}

// Nearest whole number, halves to the even neighbour (the default rounding mode).
double RoundHalfEven(double value) { return std::nearbyint(value); }

struct Split {
    std::int64_t D, H, Mi, S;
};

Split SplitSeconds(std::int64_t t) {
    return {t / TimeConvertor::_secondsPerDay, (t % TimeConvertor::_secondsPerDay) / TimeConvertor::_secondsPerHour,
            (t % TimeConvertor::_secondsPerHour) / TimeConvertor::_secondsPerMinute, t % TimeConvertor::_secondsPerMinute};
}

constexpr const char* TwoWithText = "{0:D2}{1} : {2:D2}{3}";
constexpr const char* DaysTwoWithText = "{0}{1} : {2:D2}{3}";

std::string OnlyMinutesText(double seconds) {
    return Kelbo::Localization::NumberText::ToText(RoundHalfEven(seconds / TimeConvertor::_secondsPerMinute));
}

// Days with hours, or hours with minutes, or minutes with seconds.
std::string TwoValuesWithText(std::int64_t t) {
    const Units& u = TheUnits();
    Split s = SplitSeconds(t);
    if (s.D != 0) return StringFormat::Format(DaysTwoWithText, {s.D, u.Get(0), s.H, u.Get(1)});
    if (s.H != 0) return StringFormat::Format(TwoWithText, {s.H, u.Get(1), s.Mi, u.Get(2)});
    return StringFormat::Format(TwoWithText, {s.Mi, u.Get(2), s.S, u.Get(3)});
}

}  // namespace

std::string TimeConvertor::ToString(double seconds, TimeFormat type) {
    const Units& u = TheUnits();
    const std::int64_t t = Cut<std::int64_t>(seconds);
    const Split s = SplitSeconds(t);
    switch (type) {
        case TimeFormat::OnlyMinutes:
            break;
        case TimeFormat::MinutesWithText:
            return OnlyMinutesText(seconds) + u.Get(2);
        case TimeFormat::MinutesWithMediumText:
            return OnlyMinutesText(seconds) + u.Get(4);
        case TimeFormat::HoursWithText:
            return StringFormat::Format("{0}{1}", {RoundHalfEven(seconds / _secondsPerHour), u.Get(1)});
        case TimeFormat::TwoValuesWithText:
            return TwoValuesWithText(t);
        case TimeFormat::ThreeValuesWithText:
            if (s.D != 0)
                return StringFormat::Format("{0}{1} : {2:D2}{3} : {4:D2}{5}",
                                            {s.D, u.Get(0), s.H, u.Get(1), s.Mi, u.Get(2)});
            return StringFormat::Format("{0:D2}{1} : {2:D2}{3} : {4:D2}{5}",
                                        {s.H, u.Get(1), s.Mi, u.Get(2), s.S, u.Get(3)});
        case TimeFormat::UpToTwoValuesWithText:
            if (s.D != 0) return StringFormat::Format(DaysTwoWithText, {s.D, u.Get(0), s.H, u.Get(1)});
            if (s.H != 0) return StringFormat::Format(TwoWithText, {s.H, u.Get(1), s.Mi, u.Get(2)});
            if (s.Mi != 0) return StringFormat::Format(TwoWithText, {s.Mi, u.Get(2), s.S, u.Get(3)});
            return Kelbo::ScientificNotation::ScientificNotationExtension::ToScnString(seconds, 2) + u.Get(3);
        case TimeFormat::OnlyHoursMinutes:
            return StringFormat::Format("{0:D2}:{1:D2}", {t / _secondsPerHour, s.Mi});
        case TimeFormat::HoursMinutesWithText: {
            const int t32 = Cut<int>(seconds);
            return StringFormat::Format(TwoWithText, {t32 / _secondsPerHour, u.Get(1),
                                                      (t32 % _secondsPerHour) / _secondsPerMinute, u.Get(2)});
        }
        case TimeFormat::TwoValues:
            if (s.D != 0) return StringFormat::Format("{0:D2}:{1:D2}", {s.D, s.H});
            if (s.H != 0) return StringFormat::Format("{0:D2}:{1:D2}", {s.H, s.Mi});
            return StringFormat::Format("{0:D2}:{1:D2}", {s.Mi, s.S});
    }
    return OnlyMinutesText(seconds);
}

std::string TimeConvertor::GetStringTime(double seconds) { return TwoValuesWithText(Cut<int>(seconds)); }

std::int64_t TimeConvertor::GetIntegerNumberUnits(int cycle, std::int64_t& remainderSeconds) {
    if (cycle == 0) return 0;
    if (cycle == -1) {  // the one quotient that can leave the 64-bit range: it wraps
        const auto units = static_cast<std::int64_t>(0 - static_cast<std::uint64_t>(remainderSeconds));
        remainderSeconds = 0;
        return units;
    }
    std::int64_t units = remainderSeconds / cycle;
    remainderSeconds %= cycle;
    return units;
}

}  // namespace Kelbo::Time
