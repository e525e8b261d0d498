// The station building's energy: the power rooms' output against every other room's use.
#pragma once

#include "Game/Core/World/Utilities/UtilityService.h"

namespace Game::Core::World {
namespace Rooms {
class RoomStateCollection;
}
}  // namespace Game::Core::World

namespace Game::Core::World::Utilities {

class BuildingEnergy : public UtilityService {
public:
    // The rooms must outlive the balance.
    explicit BuildingEnergy(Rooms::RoomStateCollection& rooms);
};

}  // namespace Game::Core::World::Utilities
