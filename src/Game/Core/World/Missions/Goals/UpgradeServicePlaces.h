// Goal: bring a number of a room's listed service places to a level.
#pragma once

#include "Game/Core/World/Missions/Goals/UpgradeItemsGoal.h"

namespace Game::Core::World::Missions::Goals {

class UpgradeServicePlaces : public UpgradeItemsGoal {
public:
    UpgradeServicePlaces(const Data::MissionConfig& config, const MissionContext& context)
        : UpgradeItemsGoal(config, context, ItemSource::ServicePlaces) {}
};

}  // namespace Game::Core::World::Missions::Goals
