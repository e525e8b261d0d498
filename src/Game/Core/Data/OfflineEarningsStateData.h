// Save record of the offline earnings: only the saved extra multiplier and seconds, not the base or temporary parts.
#pragma once

#include "engine/Resources/Json.h"

namespace Game::Core::Data {

struct OfflineEarningsStateData {
    double Multiplier = 0.0;
    int Time = 0;
};

ENGINE_JSON_RECORD(OfflineEarningsStateData, Multiplier, Time)

}  // namespace Game::Core::Data
