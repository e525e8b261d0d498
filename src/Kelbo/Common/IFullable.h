// Full flag of something that fills up.
#pragma once

#include "engine/Core/Event.h"

namespace Kelbo::Common {

class IFullable {
public:
    virtual ~IFullable() = default;
    virtual Engine::Sink<bool>& FullChanged() = 0;
    virtual bool IsFull() const = 0;
};

}  // namespace Kelbo::Common
