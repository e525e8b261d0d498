// Something that can be switched on and off, telling listeners when it is.
#pragma once

#include "engine/Core/Event.h"

namespace Kelbo::Common {

class IActivatable {
public:
    virtual ~IActivatable() = default;
    virtual Engine::Sink<bool>& ActiveChanged() = 0;
    virtual bool IsActive() const = 0;
    virtual void SetActive(bool isActive) = 0;
};

}  // namespace Kelbo::Common
