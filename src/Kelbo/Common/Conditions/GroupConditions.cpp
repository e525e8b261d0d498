// All-of condition: correct while no member is incorrect; buttons and windows gate on it.
#include "Kelbo/Common/Conditions/GroupConditions.h"

namespace Kelbo::Common::Conditions {

void GroupConditions::SetActive(bool) {}

GroupConditions& GroupConditions::Add(ICondition* condition) {
    condition->CorrectChanged().Add(this, &GroupConditions::OnCorrectChanged);
    _conditions.push_back(condition);
    return *this;
}

GroupConditions& GroupConditions::Check() {
    Evaluate();
    return *this;
}

// Whatever the member reports, the group asks every member again.
void GroupConditions::OnCorrectChanged(bool) { Evaluate(); }

void GroupConditions::Evaluate() {
    bool correct = true;
    for (ICondition* condition : _conditions) {
        if (!condition->IsCorrect()) {
            correct = false;
            break;
        }
    }
    if (correct == _isCorrect) return;
    _isCorrect = correct;
    _correctChanged.Raise(correct);
}

}  // namespace Kelbo::Common::Conditions
