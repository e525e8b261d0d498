// Saved form of a large double: a mantissa and a power of ten split off above 10^14.
#pragma once

#include "engine/Resources/Json.h"

namespace Kelbo::ScientificNotation {

struct ScientificNotationData {
    double Mantissa = 0;
    int Order = 0;

    ScientificNotationData() = default;
    // Numbers below 10^14 (and zero, negatives and non-finite values) keep Order 0; larger ones keep 15 integer
    // digits in the mantissa.
    explicit ScientificNotationData(double value);

    double ToDouble() const;

    bool operator==(const ScientificNotationData&) const = default;

private:
    // The power of ten from which an order is split off.
    static constexpr int Epsilon = 14;
};

ENGINE_JSON_RECORD(ScientificNotationData, Mantissa, Order)

}  // namespace Kelbo::ScientificNotation
