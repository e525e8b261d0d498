// Correct once an integer value has reached a target (a prestige level, a count); reports the progress too.
#pragma once

#include "Kelbo/Common/ICondition.h"
#include "Kelbo/Common/Values/IValue.h"

namespace Kelbo::Purchased {

// The value must outlive the condition.
class TargetIntValueCondition : public virtual Common::ICondition {
public:
    TargetIntValueCondition(Common::Values::IValue<int>* value, int target);
    ~TargetIntValueCondition() override;
    TargetIntValueCondition(const TargetIntValueCondition&) = delete;
    TargetIntValueCondition& operator=(const TargetIntValueCondition&) = delete;

    Engine::Sink<bool>& CorrectChanged() override { return _correctChanged; }
    // Raised at every evaluation, target first.
    Engine::Event<int, int> ProgressChanged;

    bool IsCorrect() const override { return _isCorrect; }
    // An inactive condition stops following the value and keeps its last answer.
    void SetActive(bool isActive) override;
    void SetTarget(int target);

    Common::Values::IValue<int>* Value() const { return _value; }
    int Target() const { return _target; }

private:
    void OnValueChanged(int value);
    void Evaluate();

    Engine::Event<bool> _correctChanged;
    bool _isCorrect = false;
    Common::Values::IValue<int>* _value;
    int _target;
    bool _isActive = true;
};

}  // namespace Kelbo::Purchased
