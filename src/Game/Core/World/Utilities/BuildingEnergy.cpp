// The station building's energy.
#include "Game/Core/World/Utilities/BuildingEnergy.h"

#include "Game/Core/World/Rooms/RoomStateCollection.h"

namespace Game::Core::World::Utilities {

BuildingEnergy::BuildingEnergy(Rooms::RoomStateCollection& rooms) {
    for (Rooms::RoomState& room : rooms) {
        Costs().Add(&room.EnergyCosts(), true);
        // A power room's profit is the energy it produces.
        if (room.Content().ProfitType() == Game::Improved::Data::ImprovedBonusType::Energy)
            Generation().Add(&room.Content().Profit(), true);
    }
}

}  // namespace Game::Core::World::Utilities
