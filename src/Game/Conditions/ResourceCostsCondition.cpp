// Base of the supply conditions.
#include "Game/Conditions/ResourceCostsCondition.h"

#include <stdexcept>

namespace Game::Conditions {

// Holds the amount and the answer for the derived conditions, storing each new value before
// raising its event so that listeners read the new state.
void ResourceCostsCondition::SetActive(bool) { throw std::logic_error("The method or operation is not implemented."); }

void ResourceCostsCondition::SetValue(int value) {
    // A new condition starts at 0, so a first SetValue(0) raises nothing.
    if (_value == value) return;
    _value = value;
    _valueChanged.Raise(value);
}

void ResourceCostsCondition::SetIsCorrect(bool isCorrect) {
    if (_isCorrect == isCorrect) return;
    _isCorrect = isCorrect;
    _correctChanged.Raise(isCorrect);
}

}  // namespace Game::Conditions
