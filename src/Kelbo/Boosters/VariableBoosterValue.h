// A boosted value: a base value times a booster group, kept up to date when either side changes.
#pragma once

#include <type_traits>

#include "Kelbo/Boosters/Common/IBooster.h"
#include "Kelbo/Common/Values/IValue.h"

namespace Kelbo::Boosters {

template <class T, class TU>  // both IValue<double>
class VariableBoosterValue : public virtual Common::IBooster<> {
    static_assert(std::is_base_of_v<Kelbo::Common::Values::IValue<double>, T>, "T must be an IValue<double>");
    static_assert(std::is_base_of_v<Kelbo::Common::Values::IValue<double>, TU>, "TU must be an IValue<double>");

public:
    // Neither side is owned; both must outlive this value, which unsubscribes from them when destroyed.
    VariableBoosterValue(T* baseValue, TU* boosterGroup) : BaseValue(baseValue), BoosterGroup(boosterGroup) {
        Base().ValueChanged().Add(this, &VariableBoosterValue::OnBaseValueChanged);
        Group().ValueChanged().Add(this, &VariableBoosterValue::OnBoosterGroupChanged);
        _value = Base().Value() * Group().Value();
        _valueChanged.Raise(_value);
    }
    ~VariableBoosterValue() override {
        Base().ValueChanged().Remove(this, &VariableBoosterValue::OnBaseValueChanged);
        Group().ValueChanged().Remove(this, &VariableBoosterValue::OnBoosterGroupChanged);
    }
    VariableBoosterValue(const VariableBoosterValue&) = delete;
    VariableBoosterValue& operator=(const VariableBoosterValue&) = delete;

    Engine::Event<double>& ValueChanged() override { return _valueChanged; }
    double Value() const override { return _value; }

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
    Kelbo::Common::Values::IValue<double>& Base() const { return *BaseValue; }
    Kelbo::Common::Values::IValue<double>& Group() const { return *BoosterGroup; }

    void OnBaseValueChanged(double value) {
        _value = Group().Value() * value;
        _valueChanged.Raise(_value);
    }
    void OnBoosterGroupChanged(double value) {
        _value = Base().Value() * value;
        _valueChanged.Raise(_value);
    }

    Engine::Event<double> _valueChanged;
    Engine::Event<bool> _activeChanged;
    double _value = 0.0;
    bool _isActive = true;
};

}  // namespace Kelbo::Boosters
