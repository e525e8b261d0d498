// A scene place that shows a countdown.
#pragma once

#include "Kelbo/Time/Timer/ITimer.h"

namespace Kelbo::Time::Timer {

class ITemporary {
public:
    virtual ~ITemporary() = default;
    virtual ITimer* Timer() = 0;
};

}  // namespace Kelbo::Time::Timer
