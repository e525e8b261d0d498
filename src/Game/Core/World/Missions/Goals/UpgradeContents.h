// Goal: bring a number of a room's listed content items to a level.
#pragma once

#include "Game/Core/World/Missions/Goals/UpgradeItemsGoal.h"

namespace Game::Core::World::Missions::Goals {

class UpgradeContents : public UpgradeItemsGoal {
public:
    UpgradeContents(const Data::MissionConfig& config, const MissionContext& context)
        : UpgradeItemsGoal(config, context, ItemSource::Content) {}
};

}  // namespace Game::Core::World::Missions::Goals
