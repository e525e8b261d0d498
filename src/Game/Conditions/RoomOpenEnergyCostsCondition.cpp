// Whether the building has the energy to open one room.
#include "Game/Conditions/RoomOpenEnergyCostsCondition.h"

#include "Kelbo/Common/WrappingMath.h"

namespace Game::Conditions {

// Subscribes to the building's energy from construction to destruction, and works out the bound
// room's demand afresh each time, since the costs of its objects can differ between calls.
RoomOpenEnergyCostsCondition::RoomOpenEnergyCostsCondition(Game::Core::World::Utilities::BuildingEnergy& energy)
    : _energy(&energy) {
    _energy->Changed.Add(this, &RoomOpenEnergyCostsCondition::OnEnergyChanged);
}

RoomOpenEnergyCostsCondition::~RoomOpenEnergyCostsCondition() {
    _energy->Changed.Remove(this, &RoomOpenEnergyCostsCondition::OnEnergyChanged);
}

void RoomOpenEnergyCostsCondition::Set(Game::Core::World::Rooms::RoomState* room) {
    _room = room;
    Evaluate();
}

void RoomOpenEnergyCostsCondition::OnEnergyChanged(int, double) { Evaluate(); }

void RoomOpenEnergyCostsCondition::Evaluate() {
    // With no room bound, energy changes are ignored and the last amount and answer remain.
    if (!_room) return;
    // Object costs of 12 and an improvement energy of 3 ask for 15.
    const int value = Kelbo::Common::WrapAdd(_room->EnergyCosts().GetCosts(), _room->Config().Improvement.Energy);
    SetValue(value);
    // A demand of 0 holds without asking the energy at all.
    SetIsCorrect(value == 0 || _energy->IsEnough(value));
}

}  // namespace Game::Conditions
