// The default text of a number in interface texts. There is one fixed form, whatever the device's culture:
// plain digits with a leading '-' for integers; for floating point the shortest text that reads back to the same
// value (std::to_chars), '.' as the decimal point, no group separators, and "NaN", "Infinity", "-Infinity".
#pragma once

#include <cstdint>
#include <string>

namespace Kelbo::Localization {

class NumberText {
public:
    NumberText() = delete;

    static std::string ToText(int value);
    static std::string ToText(std::int64_t value);
    static std::string ToText(float value);
    static std::string ToText(double value);
};

}  // namespace Kelbo::Localization
