// Whether a supply covers a given demand.
#include "Game/Conditions/UtilityServiceCostsCondition.h"

namespace Game::Conditions {

// Keeps the demand as the base class's value, so a change of the supply is checked against the
// costs last set.
UtilityServiceCostsCondition::UtilityServiceCostsCondition(Game::Core::World::Utilities::UtilityService& service)
    : _service(&service) {
    _service->Changed.Add(this, &UtilityServiceCostsCondition::OnServiceChanged);
}

UtilityServiceCostsCondition::~UtilityServiceCostsCondition() {
    _service->Changed.Remove(this, &UtilityServiceCostsCondition::OnServiceChanged);
}

void UtilityServiceCostsCondition::SetCosts(int costs) {
    _isSet = true;
    SetValue(costs);
    SetIsCorrect(_service->IsEnough(costs));
}

void UtilityServiceCostsCondition::OnServiceChanged(int, double) {
    // Until SetCosts is called there is no demand to judge, so the answer stays false instead of
    // being worked out for the default 0.
    if (_isSet) SetIsCorrect(_service->IsEnough(Value()));
}

}  // namespace Game::Conditions
