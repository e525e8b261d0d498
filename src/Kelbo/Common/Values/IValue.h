// An observable value: its current reading and the event raised when it is written.
#pragma once

#include "engine/Core/Event.h"

namespace Kelbo::Common::Values {

template <class T>
class IValue {
public:
    virtual ~IValue() = default;
    virtual Engine::Sink<T>& ValueChanged() = 0;
    virtual T Value() const = 0;
};

}  // namespace Kelbo::Common::Values
