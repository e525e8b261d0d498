// All-of condition: correct while no member is incorrect; buttons and windows gate on it.
#pragma once

#include <vector>

#include "Kelbo/Common/ICondition.h"

namespace Kelbo::Common::Conditions {

// Members are not owned; the group keeps its subscriptions for its whole life.
class GroupConditions : public virtual ICondition {
public:
    // Incorrect until the first evaluation.
    GroupConditions() = default;

    Engine::Sink<bool>& CorrectChanged() override { return _correctChanged; }
    bool IsCorrect() const override { return _isCorrect; }
    // Has no effect on a group.
    void SetActive(bool isActive) override;

    // Does not evaluate: call Check() once the members are in.
    GroupConditions& Add(ICondition* condition);
    GroupConditions& Check();

private:
    void OnCorrectChanged(bool isCorrect);
    void Evaluate();

    Engine::Event<bool> _correctChanged;
    bool _isCorrect = false;
    std::vector<ICondition*> _conditions;
};

}  // namespace Kelbo::Common::Conditions
