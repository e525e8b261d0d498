// Shared core of the increment curves: follows a level and re-derives the curve's value on every change.
#pragma once

#include <cmath>

#include "Kelbo/Common/Increments/IIncrement.h"
#include "Kelbo/Common/Upgrade/IUpgradable.h"
#include "Kelbo/Common/WrappingMath.h"

namespace Kelbo::Common::Increments {

// A curve waits while its level is 0 and follows it once the level has left 0. The level is not owned; the
// curve stays subscribed to it for its whole life.
template <class T>
class IncrementCurve : public virtual IIncrement<T> {
public:
    IncrementCurve(const IncrementCurve&) = delete;
    IncrementCurve& operator=(const IncrementCurve&) = delete;

    Engine::Sink<T>& ValueChanged() override { return _valueChanged; }
    T Value() const override { return _value; }
    int Level() const override { return _level; }

protected:
    IncrementCurve(Upgrade::IUpgradable* upgradable, T baseValue, T increase, bool hasZeroLevel)
        : _upgradable(upgradable), _baseValue(baseValue), _increase(increase), _hasZeroLevel(hasZeroLevel) {}

    // The running value moved on by a number of steps (added or multiplied by the increase).
    virtual T Advance(T running, int steps) const = 0;
    virtual T Cap(T running) const { return running; }
    // False for a curve that stays silent when a change leaves its level where it was.
    virtual bool RaisesOnSameLevel() const { return true; }

    // The construction steps; the concrete constructor calls this last so that the steps use its hooks.
    void Follow(T startValue) {
        _value = startValue;
        _running = startValue;
        _valueChanged.Raise(_value);
        const int level = _upgradable->Value();
        if (level != 0) {
            OnUpgradableFirstValueChanged(level);
        } else {
            _isWaiting = true;
        }
        _upgradable->ValueChanged().Add(this, &IncrementCurve::OnLevelChanged);
        OnUpgradableValueChanged(level, _level);
    }

    // The reading before the cap (for the uncapped curves, the value itself).
    T Running() const { return _running; }
    int ZeroSteps() const { return _hasZeroLevel ? 1 : 0; }

    // How many further levels an amount pays for when each price is the last one plus the increase.
    int LinearCount(double amount) const {
        double price = static_cast<double>(_running);
        const double increase = static_cast<double>(_increase);
        int count = 0;
        if (!(price > amount)) {
            while (true) {
                ++count;
                if (count >= 10000) break;
                amount -= price;
                price += increase;
                if (!(price <= amount)) break;
            }
        }
        return LimitCount(count);
    }

    // The same when each price is the last one times the increase: a geometric series solved for the count.
    int PowerCount(double amount) const {
        const double price = static_cast<double>(_running);
        const double increase = static_cast<double>(_increase);
        const double levels = std::log((increase - 1.0) * amount / price + 1.0) / std::log(increase);
        return LimitCount(TruncateToInt(std::floor(levels)));
    }

    Upgrade::IUpgradable* _upgradable = nullptr;
    T _baseValue{};
    T _increase{};
    bool _hasZeroLevel = false;

private:
    // One subscription for both steps keeps the first-level step ahead of the level step, also after a
    // return to 0 re-arms it, and keeps the curve's place among the level's listeners.
    void OnLevelChanged(int value) {
        const int previousLevel = _level;
        if (_isWaiting) OnUpgradableFirstValueChanged(value);
        OnUpgradableValueChanged(value, previousLevel);
    }

    void OnUpgradableFirstValueChanged(int value) {
        if (value == 0) return;
        _isWaiting = false;
        _running = Advance(_baseValue, ZeroSteps());
        _value = _running;
        _level = 1;
    }

    void OnUpgradableValueChanged(int value, int previousLevel) {
        int steps = WrapSub(value, _level);
        if (steps < 0 && value == 0) {
            _level = 0;
            _running = _baseValue;
            _value = Cap(_baseValue);
            _valueChanged.Raise(_value);
            _isWaiting = true;
            return;
        }
        if (steps < 0 && value > 0) {
            // Restart from level 1 as the first-level step derives it, so a level reads the same whichever
            // way it was reached.
            _running = Advance(_baseValue, ZeroSteps());
            steps = value - 1;
        }
        _level = value;
        _running = Advance(_running, steps);
        _value = Cap(_running);
        if (RaisesOnSameLevel() || _level != previousLevel) _valueChanged.Raise(_value);
    }

    int LimitCount(int count) const {
        const int room = WrapSub(_upgradable->MaxValue().Value(), _upgradable->Value());
        if (count > room) return room;
        return count == 0 ? 1 : count;
    }

    Engine::Event<T> _valueChanged;
    T _value{};
    int _level = 0;
    T _running{};
    bool _isWaiting = false;
};

}  // namespace Kelbo::Common::Increments
