// Shows an int value as a double; the int it follows can be swapped.
#pragma once

#include <memory>

#include "Kelbo/Common/Values/FollowingValue.h"
#include "Kelbo/Common/Values/IntValue.h"

namespace Kelbo::Common::Values::Wrappers {

class IntToDoubleValueWrapper : public FollowingValue<IValue<int>, double, &Conversions::Widen> {
public:
    // Follows an IntValue(0) of its own.
    IntToDoubleValueWrapper() : _ownValue(std::make_unique<IntValue>(0)) { Follow(_ownValue.get()); }
    explicit IntToDoubleValueWrapper(IValue<int>* value) : FollowingValue(value) {}

    // Leaves the current int and follows this one from now on.
    void SetValue(IValue<int>* value) { Follow(value); }

private:
    std::unique_ptr<IntValue> _ownValue;
};

}  // namespace Kelbo::Common::Values::Wrappers
