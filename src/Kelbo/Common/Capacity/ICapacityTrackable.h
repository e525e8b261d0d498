// An observable value paired with an observable maximum, shown as "value/maximum".
#pragma once

#include <string>

#include "Kelbo/Common/Values/IValue.h"
#include "engine/Core/Event.h"

namespace Kelbo::Common::Capacity {

template <class T>
class ICapacityTrackable : public virtual Values::IValue<T> {
public:
    virtual Engine::Sink<T>& MaxValueChanged() = 0;
    virtual T MaxValue() const = 0;
    // The value, "/" and the maximum.
    virtual std::string ToString() const = 0;
};

}  // namespace Kelbo::Common::Capacity
