// Save record of one room: levels, counts, purchase flags and the opening under way.
#pragma once

#include "Game/Core/World/Rooms/BonusContent/Data/BonusContentStateData.h"
#include "Game/Core/World/Rooms/Content/Data/RoomContentStateData.h"
#include "Game/Core/World/Rooms/Service/Data/ServiceStateData.h"
#include "Game/Improved/Data/ImprovedStateData.h"
#include "Kelbo/Time/Timer/Data/TimerData.h"
#include "engine/Resources/Json.h"

namespace Game::Core::World::Rooms::Data {

// Carries one room's progress in and out of RoomState: GetStateData fills it, and the constructor
// hands each part's record to that part but takes the room's id from the configuration, not from
// Id.
struct RoomStateData {
    int Id = 0;
    Game::Improved::Data::ImprovedStateData Improvement;
    Service::Data::ServiceStateData Service;
    Content::Data::RoomContentStateData Content;
    BonusContent::Data::BonusContentStateData BonusContent;
    Kelbo::Time::Timer::Data::TimerData OpenTimer;
};

// A field added to the struct must be listed here too.
ENGINE_JSON_RECORD(RoomStateData, Id, Improvement, Service, Content, BonusContent, OpenTimer)

}  // namespace Game::Core::World::Rooms::Data
