// Save record of one service point: its id, the visitors at it and its running service.
#pragma once

#include "Kelbo/Time/Timer/Data/ProgressTimerData.h"
#include "engine/Resources/Json.h"

namespace Game::Core::World::Rooms::Service::Data {

struct ServicePointStateData {
    int Id = 0;
    int VisitorCount = 0;
    Kelbo::Time::Timer::Data::ProgressTimerData Timer;
};

ENGINE_JSON_RECORD(ServicePointStateData, Id, VisitorCount, Timer)

}  // namespace Game::Core::World::Rooms::Service::Data
