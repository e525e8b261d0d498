// A supply balance.
#include "Game/Core/World/Utilities/UtilityService.h"

#include "Kelbo/Common/Values/Groups/MatchGroup/AdditionDoubleMatchGroup.h"
#include "Kelbo/Common/Values/Groups/MatchGroup/AdditionIntMatchGroup.h"

namespace Game::Core::World::Utilities {

using Kelbo::Common::Values::Groups::DoubleValueGroup;
using Kelbo::Common::Values::Groups::IntValueGroup;
using Kelbo::Common::Values::Groups::MatchGroup::AdditionDoubleMatchGroup;
using Kelbo::Common::Values::Groups::MatchGroup::AdditionIntMatchGroup;

// Keeps two additive groups, generation as a double and costs as an int, and reports their
// balance. Contributors are added to the groups from outside; a change in either sum is turned
// into one Changed event carrying both values.
UtilityService::UtilityService()
    : _generation(std::make_unique<DoubleValueGroup>(std::make_unique<AdditionDoubleMatchGroup>())),
      _costs(std::make_unique<IntValueGroup>(std::make_unique<AdditionIntMatchGroup>())) {
    _generation->ValueChanged().Add(this, &UtilityService::OnGenerationChanged);
    _costs->ValueChanged().Add(this, &UtilityService::OnCostsChanged);
}

UtilityService::~UtilityService() {
    _generation->ValueChanged().Remove(this, &UtilityService::OnGenerationChanged);
    _costs->ValueChanged().Remove(this, &UtilityService::OnCostsChanged);
}

bool UtilityService::IsEnough(int amount) const {
    // An exact match counts as enough: with generation 10 and costs 7, an amount of 3 passes and 4
    // does not. Both ints are widened before the addition, so the sum cannot overflow an int.
    return _generation->Value() >= static_cast<double>(amount) + static_cast<double>(_costs->Value());
}

void UtilityService::OnGenerationChanged(double generation) { Changed.Raise(_costs->Value(), generation); }

void UtilityService::OnCostsChanged(int costs) { Changed.Raise(costs, _generation->Value()); }

}  // namespace Game::Core::World::Utilities
