// Whether the building has the energy for the next upgrade of one improvable object.
#include "Game/Conditions/ImprovedEnergyCostsCondition.h"

namespace Game::Conditions {

// Follows the building's energy for its whole life and the level of the bound object only while it
// is bound. Both handlers lead to Evaluate, which passes the amount and then the answer to the
// base class. The base class raises events only for real changes, so evaluating again with the
// same result is silent.
ImprovedEnergyCostsCondition::ImprovedEnergyCostsCondition(Game::Core::World::Utilities::BuildingEnergy& energy)
    : _energy(&energy) {
    _energy->Changed.Add(this, &ImprovedEnergyCostsCondition::OnEnergyChanged);
}

ImprovedEnergyCostsCondition::~ImprovedEnergyCostsCondition() {
    // Unbinding removes the level handler, which would otherwise be left pointing at a destroyed
    // condition.
    Set(nullptr);
    _energy->Changed.Remove(this, &ImprovedEnergyCostsCondition::OnEnergyChanged);
}

void ImprovedEnergyCostsCondition::Set(Game::Improved::ImprovedState* state) {
    if (_state) _state->Upgradable().Level().ValueChanged().Remove(this, &ImprovedEnergyCostsCondition::OnLevelChanged);
    _state = state;
    // After unbinding, the last amount and answer stay as they were.
    if (!_state) return;
    _state->Upgradable().Level().ValueChanged().Add(this, &ImprovedEnergyCostsCondition::OnLevelChanged);
    Evaluate();
}

void ImprovedEnergyCostsCondition::OnLevelChanged(int) { Evaluate(); }

void ImprovedEnergyCostsCondition::OnEnergyChanged(int, double) { Evaluate(); }

void ImprovedEnergyCostsCondition::Evaluate() {
    if (!_state) return;
    const int increase = _state->Config().IncreaseEnergy;
    if (increase == 0 || _state->Upgradable().Level().IsMax()) {
        SetValue(0);
        SetIsCorrect(true);
        return;
    }
    // The amount is set before the answer, so a listener to the answer already reads the new
    // amount.
    SetValue(increase);
    SetIsCorrect(_energy->IsEnough(increase));
}

}  // namespace Game::Conditions
