// Whether the building has the energy for the next upgrade of one improvable object.
#pragma once

#include "Game/Conditions/ResourceCostsCondition.h"
#include "Game/Core/World/Utilities/BuildingEnergy.h"
#include "Game/Improved/ImprovedState.h"

namespace Game::Conditions {

// Asks IncreaseEnergy (also for the purchase at level 0); an object at its maximum, or with no IncreaseEnergy,
// asks nothing. Evaluated when bound, on each level change of the object and on each change of the building's
// energy, so that it never shows a stale answer.
class ImprovedEnergyCostsCondition : public ResourceCostsCondition {
public:
    // The energy must outlive the condition.
    explicit ImprovedEnergyCostsCondition(Game::Core::World::Utilities::BuildingEnergy& energy);
    ~ImprovedEnergyCostsCondition() override;

    // Binds another object (it must outlive the binding); null unbinds.
    void Set(Game::Improved::ImprovedState* state);

private:
    void OnLevelChanged(int level);
    void OnEnergyChanged(int costs, double generation);
    void Evaluate();

    Game::Core::World::Utilities::BuildingEnergy* _energy = nullptr;
    Game::Improved::ImprovedState* _state = nullptr;
};

}  // namespace Game::Conditions
