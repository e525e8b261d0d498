// A double that mirrors a base value which can be swapped for another one.
#pragma once

#include "Kelbo/Common/Values/FollowingValue.h"

namespace Kelbo::Common::Values {

template <class T>  // T: an IValue<double>
class VariableDoubleValue : public FollowingValue<T, double, &Conversions::Same> {
public:
    explicit VariableDoubleValue(T* baseValue) : FollowingValue<T, double, &Conversions::Same>(baseValue) {}

    virtual void Set(T* baseValue) { this->Follow(baseValue); }
};

}  // namespace Kelbo::Common::Values
