// Unit conversions and reading numbers and pairs from text.
#include "Kelbo/Common/Extensions/ConversionExtension.h"

#include <charconv>
#include <cmath>
#include <stdexcept>
#include <string>
#include <system_error>

namespace Kelbo::Common::Extensions {
namespace {

// Turns text into numbers by trimming it, dropping a leading plus and requiring from_chars to use
// up all that is left. Both vector readers go through ParsePair, so "1.5;2" is refused even where
// the result holds floats. Text that does not fit ends in std::invalid_argument quoting the whole
// input. The unit conversions are plain arithmetic in double.
std::string_view Trim(std::string_view text) {
    constexpr std::string_view space = " \t\n\r\f\v";
    const std::size_t first = text.find_first_not_of(space);
    // Blank text becomes an empty view, which the number readers then refuse.
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(space) - first + 1);
}

// from_chars takes no '+'; a lone leading '+' is dropped, so "+5" reads but "+-5" does not.
std::string_view DropPlus(std::string_view text) {
    // The size test leaves a lone "+" in place, and from_chars rejects it.
    if (text.size() > 1 && text[0] == '+' && text[1] != '-' && text[1] != '+') text.remove_prefix(1);
    return text;
}

// The second parameter serves only the error message, which shows the full pair and not just the
// failing half.
int ParseInt(std::string_view part, std::string_view whole) {
    const std::string_view digits = DropPlus(Trim(part));
    int value = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // from_chars stops at the first character it can't use, so "3x" yields 3 without an error;
    // comparing end with the end of the text catches that. A number too large for int is caught
    // through ec.
    if (digits.empty() || ec != std::errc{} || end != digits.data() + digits.size())
        throw std::invalid_argument("not a pair of integers: \"" + std::string(whole) + "\"");
    return value;
}

Engine::Vector2Int ParsePair(std::string_view text) {
    const std::size_t split = text.find(';');
    if (split == std::string_view::npos) throw std::invalid_argument("not a pair of integers: \"" + std::string(text) + "\"");
    const std::string_view second = text.substr(split + 1);
    // For "3;4;5" the second view is "4;5" and is cut at its own ';' to "4". For "3;4" the find
    // gives npos, and substr then takes the rest.
    return {ParseInt(text.substr(0, split), text), ParseInt(second.substr(0, second.find(';')), text)};
}

}  // namespace

// The double divisor keeps the fraction: 90 seconds give 1.5, where an int divisor would give 1.
double ConversionExtension::FromSecondsToMinutes(int seconds) { return seconds / 60.0; }

double ConversionExtension::FromSecondsToHours(int seconds) { return seconds / 3600.0; }

double ConversionExtension::FromMinutesToSeconds(int minutes) { return minutes * 60.0; }

double ConversionExtension::FromHoursToSeconds(int hours) { return hours * 3600.0; }

double ConversionExtension::ToPercent(double value) { return value * 100; }

double ConversionExtension::ToDouble(std::string_view text) {
    const std::string_view number = DropPlus(Trim(text));
    double value = 0;
    const auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
    // from_chars also reads "inf" and "nan" as doubles, so the isfinite test is needed to refuse
    // them.
    if (number.empty() || ec != std::errc{} || end != number.data() + number.size() || !std::isfinite(value))
        throw std::invalid_argument("not a number: \"" + std::string(text) + "\"");
    return value;
}

Engine::Vector2 ConversionExtension::ToVector2(std::string_view text) {
    const Engine::Vector2Int pair = ParsePair(text);
    return {static_cast<float>(pair.x), static_cast<float>(pair.y)};
}

Engine::Vector2Int ConversionExtension::ToVector2Int(std::string_view text) { return ParsePair(text); }

}  // namespace Kelbo::Common::Extensions
