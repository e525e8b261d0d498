// Goal: buy a number of a room's listed content items.
#pragma once

#include "Game/Core/World/Missions/Goals/PurchaseItemsGoal.h"

namespace Game::Core::World::Missions::Goals {

class PurchaseContents : public PurchaseItemsGoal {
public:
    PurchaseContents(const Data::MissionConfig& config, const MissionContext& context)
        : PurchaseItemsGoal(config, context, ItemSource::Content) {}
};

}  // namespace Game::Core::World::Missions::Goals
