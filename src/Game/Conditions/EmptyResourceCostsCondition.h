// A supply condition that asks nothing and always holds.
#pragma once

#include "Game/Conditions/ResourceCostsCondition.h"

namespace Game::Conditions {

class EmptyResourceCostsCondition : public ResourceCostsCondition {
public:
    EmptyResourceCostsCondition() { SetIsCorrect(true); }
};

}  // namespace Game::Conditions
