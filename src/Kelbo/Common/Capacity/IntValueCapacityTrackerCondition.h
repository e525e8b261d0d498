// A condition that holds while a capacity tracker has room left (value below its maximum).
#pragma once

#include "Kelbo/Common/Capacity/IntValueCapacityTracker.h"
#include "Kelbo/Common/ICondition.h"

namespace Kelbo::Common::Conditions {

class IntValueCapacityTrackerCondition : public ICondition {
public:
    // The tracker is not owned and must outlive the condition.
    explicit IntValueCapacityTrackerCondition(Capacity::IntValueCapacityTracker* capacityTracker);
    ~IntValueCapacityTrackerCondition() override;
    IntValueCapacityTrackerCondition(const IntValueCapacityTrackerCondition&) = delete;
    IntValueCapacityTrackerCondition& operator=(const IntValueCapacityTrackerCondition&) = delete;

    Engine::Sink<bool>& CorrectChanged() override { return _correctChanged; }
    bool IsCorrect() const override { return _isCorrect; }
    // Not supported: always throws.
    void SetActive(bool isActive) override;

private:
    void OnChanged(Values::IValue<int>*);
    void Evaluate();

    Engine::Event<bool> _correctChanged;
    bool _isCorrect = false;
    Capacity::IntValueCapacityTracker* _capacityTracker;
};

}  // namespace Kelbo::Common::Conditions
