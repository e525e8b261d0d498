// Base of the conditions that ask a supply (the building's energy) for an amount: the amount and whether it is there.
#pragma once

#include "Kelbo/Common/ICondition.h"
#include "Kelbo/Common/Values/IValue.h"
#include "engine/Core/Event.h"

namespace Game::Conditions {

class ResourceCostsCondition : public virtual Kelbo::Common::Values::IValue<int>,
                               public virtual Kelbo::Common::ICondition {
public:
    ResourceCostsCondition() = default;
    ResourceCostsCondition(const ResourceCostsCondition&) = delete;
    ResourceCostsCondition& operator=(const ResourceCostsCondition&) = delete;

    // The amount asked for.
    Engine::Sink<int>& ValueChanged() override { return _valueChanged; }
    int Value() const override { return _value; }
    Engine::Sink<bool>& CorrectChanged() override { return _correctChanged; }
    bool IsCorrect() const override { return _isCorrect; }
    // Not supported: throws std::logic_error.
    void SetActive(bool isActive) override;

protected:
    // Each raises its event only on a change.
    void SetValue(int value);
    void SetIsCorrect(bool isCorrect);

private:
    Engine::Event<int> _valueChanged;
    Engine::Event<bool> _correctChanged;
    int _value = 0;
    bool _isCorrect = false;
};

}  // namespace Game::Conditions
