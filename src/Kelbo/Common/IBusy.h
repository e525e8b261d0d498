// Busy flag: the holder would refuse new work now.
#pragma once

#include "engine/Core/Event.h"

namespace Kelbo::Common {

class IBusy {
public:
    virtual ~IBusy() = default;
    virtual Engine::Sink<bool>& BusyChanged() = 0;
    virtual bool IsBusy() const = 0;
};

}  // namespace Kelbo::Common
