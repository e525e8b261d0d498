// Invariant number text through std::to_chars (locale-free).
#include "Kelbo/Localization/NumberText.h"

#include <charconv>
#include <cmath>

namespace Kelbo::Localization {
namespace {

// Writes floating-point numbers in their own type, so 0.1f gives "0.1" and not the longer digits
// of its double value. NaN and the infinities are handled first because std::to_chars spells them
// differently.
template <class T>
std::string Shortest(T value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    // The shortest form of a double needs at most 24 characters, so the conversion cannot run out
    // of room.
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

}  // namespace

std::string NumberText::ToText(int value) { return std::to_string(value); }
std::string NumberText::ToText(std::int64_t value) { return std::to_string(value); }
std::string NumberText::ToText(float value) { return Shortest(value); }
std::string NumberText::ToText(double value) { return Shortest(value); }

}  // namespace Kelbo::Localization
