// Goal: buy a number of a room's listed service places.
#pragma once

#include "Game/Core/World/Missions/Goals/PurchaseItemsGoal.h"

namespace Game::Core::World::Missions::Goals {

class PurchaseServicePlaces : public PurchaseItemsGoal {
public:
    PurchaseServicePlaces(const Data::MissionConfig& config, const MissionContext& context)
        : PurchaseItemsGoal(config, context, ItemSource::ServicePlaces) {}
};

}  // namespace Game::Core::World::Missions::Goals
