// Target test over an observable integer.
#include "Kelbo/Purchased/TargetIntValueCondition.h"

namespace Kelbo::Purchased {

TargetIntValueCondition::TargetIntValueCondition(Common::Values::IValue<int>* value, int target)
    : _value(value), _target(target) {
    _value->ValueChanged().Add(this, &TargetIntValueCondition::OnValueChanged);
    Evaluate();
}

TargetIntValueCondition::~TargetIntValueCondition() {
    if (_isActive) _value->ValueChanged().Remove(this, &TargetIntValueCondition::OnValueChanged);
}

void TargetIntValueCondition::SetActive(bool isActive) {
    if (_isActive == isActive) return;
    _isActive = isActive;
    if (isActive) _value->ValueChanged().Add(this, &TargetIntValueCondition::OnValueChanged);
    else _value->ValueChanged().Remove(this, &TargetIntValueCondition::OnValueChanged);
    Evaluate();
}

void TargetIntValueCondition::SetTarget(int target) {
    _target = target;
    Evaluate();
}

void TargetIntValueCondition::OnValueChanged(int) { Evaluate(); }

void TargetIntValueCondition::Evaluate() {
    const int value = _value->Value();
    const bool correct = value >= _target;
    if (correct != _isCorrect) {
        _isCorrect = correct;
        _correctChanged.Raise(correct);
    }
    ProgressChanged.Raise(_target, value);
}

}  // namespace Kelbo::Purchased
