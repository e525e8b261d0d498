// Save record of the temporary x2 money bonus: its wall-clock timer.
#pragma once

#include "Kelbo/Time/Timer/Data/TimerData.h"
#include "engine/Resources/Json.h"

namespace Game::Purchasing::Data {

struct TemporaryMoneyBonusStateData {
    Kelbo::Time::Timer::Data::TimerData TimerData;
};

ENGINE_JSON_RECORD(TemporaryMoneyBonusStateData, TimerData)

}  // namespace Game::Purchasing::Data
