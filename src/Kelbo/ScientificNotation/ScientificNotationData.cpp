// Splitting a large double into mantissa and order, and joining it back.
#include "Kelbo/ScientificNotation/ScientificNotationData.h"

#include <cmath>

namespace Kelbo::ScientificNotation {

ScientificNotationData::ScientificNotationData(double value) : Mantissa(value), Order(0) {
    // Zero, negatives and non-finite values have no usable logarithm; they stay whole with Order 0.
    if (!std::isfinite(value) || value <= 0) return;
    const int e = static_cast<int>(std::trunc(std::log10(value)));
    if (e < Epsilon) return;
    Order = e - Epsilon;
    Mantissa = value / std::pow(10.0, Order);
}

double ScientificNotationData::ToDouble() const { return Mantissa * std::pow(10.0, Order); }

}  // namespace Kelbo::ScientificNotation
