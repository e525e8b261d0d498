// Unit conversions and reading numbers, pairs and enumeration values from text.
#pragma once

#include <string_view>

#include "Kelbo/Common/Extensions/EnumNames.h"
#include "engine/Math/Math.h"

namespace Kelbo::Common::Extensions {

class ConversionExtension {
public:
    ConversionExtension() = delete;

    static double FromSecondsToMinutes(int seconds);
    static double FromSecondsToHours(int seconds);
    static double FromMinutesToSeconds(int minutes);
    static double FromHoursToSeconds(int hours);
    static double ToPercent(double value);

    // Reads a finite double in the invariant form: '.' as decimal separator, an optional sign and exponent, no
    // group separators, surrounding white space allowed. Anything else throws std::invalid_argument.
    static double ToDouble(std::string_view text);

    // "3;4" split at ';': the first two parts read as integers (surrounding white space and a sign allowed),
    // further parts ignored; fewer parts or a non-integer throw std::invalid_argument.
    static Engine::Vector2 ToVector2(std::string_view text);
    static Engine::Vector2Int ToVector2Int(std::string_view text);

    // The first value of T, in value order, whose name equals text exactly (case-sensitive); the zero value when
    // none does. A null text gives the zero value too.
    template <NamedEnum T>
    static T ToEnum(std::string_view text) {
        return Detail::FindByName<T>(text);
    }
    template <NamedEnum T>
    static T ToEnum(const char* text) {
        return text == nullptr ? T{} : Detail::FindByName<T>(text);
    }
};

}  // namespace Kelbo::Common::Extensions
