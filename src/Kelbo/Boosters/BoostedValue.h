// A base value times a booster value, kept up to date when either side changes; the double and int boosted values
// share it.
#pragma once

#include <type_traits>

#include "Kelbo/Boosters/Common/IBooster.h"
#include "Kelbo/Common/Values/IValue.h"
#include "Kelbo/Common/WrappingMath.h"

namespace Kelbo::Boosters {

template <class Number, class Booster, class T, class TU>
class BoostedValue : public virtual Booster {
    using Value_ = Kelbo::Common::Values::IValue<Number>;
    static_assert(std::is_base_of_v<Value_, T>, "T must be an IValue of the boosted number");
    static_assert(std::is_base_of_v<Value_, TU>, "TU must be an IValue of the boosted number");

public:
    // Neither side is owned; both must outlive this value, which unsubscribes from them when destroyed.
    BoostedValue(T* baseValue, TU* boosterGroup) : BaseValue(baseValue), BoosterGroup(boosterGroup) {
        Base().ValueChanged().Add(this, &BoostedValue::OnBaseValueChanged);
        Group().ValueChanged().Add(this, &BoostedValue::OnBoosterGroupChanged);
        _value = Multiply(Base().Value(), Group().Value());
        _valueChanged.Raise(_value);
    }
    ~BoostedValue() override {
        Base().ValueChanged().Remove(this, &BoostedValue::OnBaseValueChanged);
        Group().ValueChanged().Remove(this, &BoostedValue::OnBoosterGroupChanged);
    }
    BoostedValue(const BoostedValue&) = delete;
    BoostedValue& operator=(const BoostedValue&) = delete;

    Engine::Sink<Number>& ValueChanged() override { return _valueChanged; }
    Number Value() const override { return _value; }

    Engine::Sink<bool>& ActiveChanged() override { return _activeChanged; }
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
    // Int products wrap around like the game's other int arithmetic.
    static Number Multiply(Number a, Number b) {
        if constexpr (std::is_same_v<Number, int>)
            return Kelbo::Common::WrapMul(a, b);
        else
            return a * b;
    }
    Value_& Base() const { return *BaseValue; }
    Value_& Group() const { return *BoosterGroup; }

    void OnBaseValueChanged(Number value) {
        _value = Multiply(Group().Value(), value);
        _valueChanged.Raise(_value);
    }
    void OnBoosterGroupChanged(Number value) {
        _value = Multiply(Base().Value(), value);
        _valueChanged.Raise(_value);
    }

    Engine::Event<Number> _valueChanged;
    Engine::Event<bool> _activeChanged;
    Number _value{};
    bool _isActive = true;
};

}  // namespace Kelbo::Boosters
