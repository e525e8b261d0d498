// The reading and change event every named value shares; the announcement rule and the arithmetic are the only
// differences between the number types.
#pragma once

#include <cmath>
#include <cstdint>

#include "Kelbo/Common/IAdditive.h"
#include "Kelbo/Common/Values/ISettable.h"
#include "Kelbo/Common/WrappingMath.h"

namespace Kelbo::Common::Values {

// When a write is announced: numbers on every write, flags only when they change.
enum class Announce { EveryWrite, OnChange };

// Arithmetic per number type: the integers wrap like the game's counters; prices are compared in whole units.
template <class T>
struct NumberRules;

template <>
struct NumberRules<int> {
    static int Add(int a, int b) { return WrapAdd(a, b); }
    static int Sub(int a, int b) { return WrapSub(a, b); }
    static int Whole(int v) { return v; }
};

template <>
struct NumberRules<std::int64_t> {
    static std::int64_t Add(std::int64_t a, std::int64_t b) { return WrapAdd64(a, b); }
    static std::int64_t Sub(std::int64_t a, std::int64_t b) { return WrapSub64(a, b); }
    static std::int64_t Whole(std::int64_t v) { return v; }
};

template <>
struct NumberRules<double> {
    static double Add(double a, double b) { return a + b; }
    static double Sub(double a, double b) { return a - b; }
    static double Whole(double v) { return std::floor(v); }
};

// The reading and its change event, written only by the class itself (capacity trackers, sums).
template <class T, Announce Rule = Announce::EveryWrite>
class ObservedValue : public virtual IValue<T> {
public:
    Engine::Sink<T>& ValueChanged() override { return _valueChanged; }
    T Value() const override { return _value; }

protected:
    ObservedValue() = default;
    // Stores the reading without announcing it.
    explicit ObservedValue(T value) : _value(value) {}

    // Not virtual: the class's own operations write through here whatever a derived Set does.
    void SetValue(T value) {
        if constexpr (Rule == Announce::OnChange) {
            if (_value == value) return;
        }
        _value = value;
        _valueChanged.Raise(value);
    }

    Engine::Event<T> _valueChanged;
    T _value{};
};

// A reading anyone may set.
template <class T, Announce Rule = Announce::EveryWrite>
class ObservableValue : public ObservedValue<T, Rule>, public virtual ISettable<T> {
public:
    explicit ObservableValue(T value) { this->SetValue(value); }

    void Set(T value) override { this->SetValue(value); }
};

// A number that can also be added to: the new reading is announced, then the amount.
template <class T>
class AdditiveValue : public ObservableValue<T>, public virtual IAdditive<T> {
public:
    explicit AdditiveValue(T value) : ObservableValue<T>(value) {}

    Engine::Sink<T>& Added() override { return _added; }
    // Any sign is accepted; integers wrap around on overflow.
    void Add(T value) override {
        AddToValue(value);
        _added.Raise(value);
    }

protected:
    void AddToValue(T value) { this->SetValue(NumberRules<T>::Add(this->_value, value)); }

    Engine::Event<T> _added;
};

}  // namespace Kelbo::Common::Values
