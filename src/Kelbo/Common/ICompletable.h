// Completion notice: ICompletable<> carries nothing, ICompletable<T> carries the sender.
#pragma once

#include "engine/Core/Event.h"

namespace Kelbo::Common {

template <class T = void>
class ICompletable {
public:
    virtual ~ICompletable() = default;
    virtual Engine::Sink<T>& Completed() = 0;
};

template <>
class ICompletable<void> {
public:
    virtual ~ICompletable() = default;
    virtual Engine::Sink<>& Completed() = 0;
};

}  // namespace Kelbo::Common
