// Two observable doubles as a value and its maximum.
#include "Kelbo/Common/Capacity/DoubleValueCapacityTracker.h"

#include <charconv>
#include <cmath>

namespace Kelbo::Common::Capacity {

std::string DoubleCapacityText(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

}  // namespace Kelbo::Common::Capacity
