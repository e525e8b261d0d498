// A boosted whole number: a base value times a factor value, both ints, kept up to date when either side changes.
#pragma once

#include <type_traits>

#include "Kelbo/Boosters/Common/IBooster.h"
#include "Kelbo/Common/Values/IValue.h"
#include "Kelbo/Common/WrappingMath.h"

namespace Kelbo::Boosters {

template <class T, class TU>  // both IValue<int>
class IntVariableBoosterValue : public virtual Common::IBooster<int> {
    static_assert(std::is_base_of_v<Kelbo::Common::Values::IValue<int>, T>, "T must be an IValue<int>");
    static_assert(std::is_base_of_v<Kelbo::Common::Values::IValue<int>, TU>, "TU must be an IValue<int>");

public:
    // Neither side is owned; both must outlive this value, which unsubscribes from them when destroyed.
    IntVariableBoosterValue(T* baseValue, TU* boosterGroup) : BaseValue(baseValue), BoosterGroup(boosterGroup) {
        Base().ValueChanged().Add(this, &IntVariableBoosterValue::OnBaseValueChanged);
        Group().ValueChanged().Add(this, &IntVariableBoosterValue::OnBoosterGroupChanged);
        _value = Kelbo::Common::WrapMul(Base().Value(), Group().Value());
        _valueChanged.Raise(_value);
    }
    ~IntVariableBoosterValue() override {
        Base().ValueChanged().Remove(this, &IntVariableBoosterValue::OnBaseValueChanged);
        Group().ValueChanged().Remove(this, &IntVariableBoosterValue::OnBoosterGroupChanged);
    }
    IntVariableBoosterValue(const IntVariableBoosterValue&) = delete;
    IntVariableBoosterValue& operator=(const IntVariableBoosterValue&) = delete;

    Engine::Event<int>& ValueChanged() override { return _valueChanged; }
    int Value() const override { return _value; }

    Engine::Event<bool>& ActiveChanged() override { return _activeChanged; }
    bool IsActive() const override { return _isActive; }
    // Raises ActiveChanged only on a change.
    void SetActive(bool isActive) override {
        if (_isActive == isActive) return;
        _isActive = isActive;
        _activeChanged.Raise(isActive);
    }

    T* const BaseValue;
    TU* const BoosterGroup;

private:
    Kelbo::Common::Values::IValue<int>& Base() const { return *BaseValue; }
    Kelbo::Common::Values::IValue<int>& Group() const { return *BoosterGroup; }

    // Products wrap around like the game's other int arithmetic.
    void OnBaseValueChanged(int value) {
        _value = Kelbo::Common::WrapMul(Group().Value(), value);
        _valueChanged.Raise(_value);
    }
    void OnBoosterGroupChanged(int value) {
        _value = Kelbo::Common::WrapMul(Base().Value(), value);
        _valueChanged.Raise(_value);
    }

    Engine::Event<int> _valueChanged;
    Engine::Event<bool> _activeChanged;
    int _value = 0;
    bool _isActive = true;
};

}  // namespace Kelbo::Boosters
