// Save record of the free chest: the day's count, when it was saved and the pause before the next one.
#pragma once

#include <cstdint>

#include "Kelbo/Time/Timer/Data/TimerData.h"
#include "engine/Resources/Json.h"

namespace Game::Purchasing::Data {

struct FreeTrainChestStateData {
    std::int64_t UpdateData = 0;  // a date (file time), despite the name
    int ChestsLeftCount = 0;
    Kelbo::Time::Timer::Data::TimerData PauseTime;
};

ENGINE_JSON_RECORD(FreeTrainChestStateData, UpdateData, ChestsLeftCount, PauseTime)

}  // namespace Game::Purchasing::Data
