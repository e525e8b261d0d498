// Whether the building has the energy to open one room: its objects already bought plus its improvement's energy.
#pragma once

#include "Game/Conditions/ResourceCostsCondition.h"
#include "Game/Core/World/Rooms/RoomState.h"
#include "Game/Core/World/Utilities/BuildingEnergy.h"

namespace Game::Conditions {

// Evaluated when bound and on each change of the building's energy while a room is bound.
class RoomOpenEnergyCostsCondition : public ResourceCostsCondition {
public:
    // The energy must outlive the condition.
    explicit RoomOpenEnergyCostsCondition(Game::Core::World::Utilities::BuildingEnergy& energy);
    ~RoomOpenEnergyCostsCondition() override;

    // Binds the room (it must outlive the binding) and evaluates; null unbinds.
    void Set(Game::Core::World::Rooms::RoomState* room);

private:
    void OnEnergyChanged(int costs, double generation);
    void Evaluate();

    Game::Core::World::Utilities::BuildingEnergy* _energy = nullptr;
    Game::Core::World::Rooms::RoomState* _room = nullptr;
};

}  // namespace Game::Conditions
