// A condition that holds while a capacity tracker has room left.
#include "Kelbo/Common/Capacity/IntValueCapacityTrackerCondition.h"

#include <stdexcept>

namespace Kelbo::Common::Conditions {

// Holds while the value is strictly below the maximum, re-evaluating when either side of the
// tracker changes. The constructor rejects null before subscribing, then evaluates once so the
// state is right from the start; the tracker must outlive the condition, whose destructor still
// uses it.
IntValueCapacityTrackerCondition::IntValueCapacityTrackerCondition(Capacity::IntValueCapacityTracker* capacityTracker)
    : _capacityTracker(capacityTracker) {
    if (!_capacityTracker) throw std::invalid_argument("The capacity tracker of a condition cannot be null.");
    _capacityTracker->ValueChanged().Add(this, &IntValueCapacityTrackerCondition::OnChanged);
    _capacityTracker->MaxValueChanged().Add(this, &IntValueCapacityTrackerCondition::OnChanged);
    Evaluate();
}

IntValueCapacityTrackerCondition::~IntValueCapacityTrackerCondition() {
    _capacityTracker->ValueChanged().Remove(this, &IntValueCapacityTrackerCondition::OnChanged);
    _capacityTracker->MaxValueChanged().Remove(this, &IntValueCapacityTrackerCondition::OnChanged);
}

// Throws for true and false alike, so callers must not try to switch this condition.
void IntValueCapacityTrackerCondition::SetActive(bool) {
    throw std::logic_error("The method or operation is not implemented.");
}

void IntValueCapacityTrackerCondition::OnChanged(Values::IValue<int>*) { Evaluate(); }

void IntValueCapacityTrackerCondition::Evaluate() {
    // The outer Value() yields the observable, the inner one its number: 9/10 holds, 10/10 and 0/0
    // do not.
    const bool correct = _capacityTracker->Value()->Value() < _capacityTracker->MaxValue()->Value();
    // Going from 3/10 to 4/10 raises nothing; only a flip is announced.
    if (correct == _isCorrect) return;
    _isCorrect = correct;
    _correctChanged.Raise(correct);
}

}  // namespace Kelbo::Common::Conditions
