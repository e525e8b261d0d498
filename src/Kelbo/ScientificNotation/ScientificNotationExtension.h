// Short interface text of large numbers: 1.00K, 12.34M, 5.67aa.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace Kelbo::ScientificNotation {

class ScientificNotationExtension {
public:
    ScientificNotationExtension() = delete;

    // Below 1000 in absolute value: the whole part ("999", "-5"). From 1000 on: the number rounded to a whole
    // number (15 significant digits, zeros after), cut to three significant places with a suffix: K, M, B, T,
    // then letter pairs aa (10^15), ab (10^18) ... The digits after the point are cut, not rounded.
    // Non-finite values read "NaN", "Infinity" and "-Infinity".
    static std::string ToScnString(double value);
    static std::string ToScnString(int value);
    static std::string ToScnString(std::int64_t value);

    // Below 1000 in absolute value: value rounded to `digits` decimals (clamped to 0..15), midpoints to the even
    // neighbour, written in the invariant form: '.' as decimal separator, no group separators, the shortest text
    // that reads back to the same double (std::to_chars, fixed notation), so no trailing zeros; a negative value
    // keeps its minus sign. From 1000 on, and for non-finite values: ToScnString(value).
    static std::string ToScnString(double value, int digits);

private:
    static constexpr std::array<std::string_view, 4> _standartAbbr{"K", "M", "B", "T"};
    static constexpr std::string_view _largeAbbr = "abcdefghijklmnopqrstuvwxyz";
    // The culture whose separators the texts follow ('.' decimal point); the formatting itself is locale-free.
    static constexpr std::string_view _formatProvider = "en-US";
};

}  // namespace Kelbo::ScientificNotation
