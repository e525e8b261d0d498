// Short interface text of large numbers.
#include "Kelbo/ScientificNotation/ScientificNotationExtension.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <system_error>

namespace Kelbo::ScientificNotation {
namespace {

std::string NonFiniteText(double value) {
    if (std::isnan(value)) return "NaN";
    return value < 0 ? "-Infinity" : "Infinity";
}

// The whole number w (>= 1000) with all its digits: 15 significant digits, zeros beyond them.
std::string WholeDigits(double w) {
    char buffer[64];
    // d.dddddddddddddde+XX: 15 significant digits, locale-free.
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, w, std::chars_format::scientific, 14);
    const std::string_view text(buffer, static_cast<std::size_t>(end - buffer));
    const std::size_t ePos = text.find('e');
    const int exponent = std::atoi(std::string(text.substr(ePos + 1)).c_str());
    std::string digits;
    for (char c : text.substr(0, ePos))
        if (c != '.') digits += c;
    digits.resize(static_cast<std::size_t>(exponent) + 1, '0');
    return digits;
}

// Midpoints go to the even neighbour; independent of the floating-point rounding mode.
double RoundHalfEven(double x) {
    const double f = std::floor(x);
    const double diff = x - f;
    if (diff > 0.5) return f + 1;
    if (diff < 0.5) return f;
    return std::fmod(f, 2.0) == 0 ? f : f + 1;
}

}  // namespace

std::string ScientificNotationExtension::ToScnString(double value) {
    if (!std::isfinite(value)) return NonFiniteText(value);
    std::string sign;
    if (value < 0) {
        sign = "-";
        value = -value;
    }
    if (value < 1000) return sign + std::to_string(static_cast<int>(std::floor(value)));

    // The exponent comes from the rounded whole number, so 999999.6 (rounding to 1000000) reads 1.00M.
    const std::string s = WholeDigits(std::round(value));
    const int e = static_cast<int>(s.size()) - 1;
    const int r = (e + 1) % 3;
    const int k = (e + 1) / 3 - 2 + (r != 0 ? 1 : 0);
    std::string suffix;
    if (k < 4) {
        suffix = _standartAbbr[static_cast<std::size_t>(k)];
    } else {
        const int j = k - 4;
        suffix += _largeAbbr[static_cast<std::size_t>(j / 26)];
        suffix += _largeAbbr[static_cast<std::size_t>(j % 26)];
    }
    const std::size_t n = r == 0 ? 3 : static_cast<std::size_t>(r);
    return sign + s.substr(0, n) + "." + s.substr(n, 2) + suffix;
}

std::string ScientificNotationExtension::ToScnString(int value) { return ToScnString(static_cast<double>(value)); }

std::string ScientificNotationExtension::ToScnString(std::int64_t value) {
    return ToScnString(static_cast<double>(value));
}

std::string ScientificNotationExtension::ToScnString(double value, int digits) {
    if (!(std::fabs(value) < 1000)) return ToScnString(value);
    const double scale = std::pow(10.0, std::clamp(digits, 0, 15));
    const double rounded = RoundHalfEven(value * scale) / scale;
    char buffer[64];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, rounded, std::chars_format::fixed);
    return std::string(buffer, end);
}

}  // namespace Kelbo::ScientificNotation
