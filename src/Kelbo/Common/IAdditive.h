// Something that amounts can be added to, telling listeners what was added.
#pragma once

#include "engine/Core/Event.h"

namespace Kelbo::Common {

template <class T>
class IAdditive {
public:
    virtual ~IAdditive() = default;
    virtual Engine::Sink<T>& Added() = 0;
    virtual void Add(T value) = 0;
};

}  // namespace Kelbo::Common
