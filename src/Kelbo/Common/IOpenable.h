// Open flag: IOpenable<> reports only the flag, IOpenable<T> also names the sender.
#pragma once

#include "engine/Core/Event.h"

namespace Kelbo::Common {

template <class T = void>
class IOpenable {
public:
    virtual ~IOpenable() = default;
    virtual Engine::Sink<T, bool>& OpenChanged() = 0;
    virtual bool IsOpen() const = 0;
};

template <>
class IOpenable<void> {
public:
    virtual ~IOpenable() = default;
    virtual Engine::Sink<bool>& OpenChanged() = 0;
    virtual bool IsOpen() const = 0;
};

}  // namespace Kelbo::Common
