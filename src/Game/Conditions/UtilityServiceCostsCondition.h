// Whether a supply covers a given demand.
#pragma once

#include "Game/Conditions/ResourceCostsCondition.h"
#include "Game/Core/World/Utilities/UtilityService.h"

namespace Game::Conditions {

// Evaluated when the costs are set and on each change of the supply.
class UtilityServiceCostsCondition : public ResourceCostsCondition {
public:
    // The service must outlive the condition.
    explicit UtilityServiceCostsCondition(Game::Core::World::Utilities::UtilityService& service);
    ~UtilityServiceCostsCondition() override;

    void SetCosts(int costs);

private:
    void OnServiceChanged(int costs, double generation);

    Game::Core::World::Utilities::UtilityService* _service = nullptr;
    bool _isSet = false;
};

}  // namespace Game::Conditions
