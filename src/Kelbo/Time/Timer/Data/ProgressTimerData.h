// Save record of a game-time timer.
#pragma once

#include "engine/Resources/Json.h"

namespace Kelbo::Time::Timer::Data {

struct ProgressTimerData {
    bool IsActive = false;
    double TargetTime = 0.0;  // seconds of the whole run
    double LeftTime = 0.0;    // seconds left; 0 on an active record means the whole run
};

ENGINE_JSON_RECORD(ProgressTimerData, IsActive, TargetTime, LeftTime)

}  // namespace Kelbo::Time::Timer::Data
