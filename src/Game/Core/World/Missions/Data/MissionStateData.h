// Save record of the mission in one story slot: its config id (0 for an empty slot) and the goal's progress.
#pragma once

#include "engine/Resources/Json.h"

namespace Game::Core::World::Missions::Data {

struct MissionStateData {
    int Id = 0;  // written for reference; the slot's mission is chosen by the group record's MissionId
    double Progress = 0.0;
};

ENGINE_JSON_RECORD(MissionStateData, Id, Progress)

}  // namespace Game::Core::World::Missions::Data
