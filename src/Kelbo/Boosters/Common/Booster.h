// A plain switchable factor or bonus.
#pragma once

#include "Kelbo/Boosters/Common/IBooster.h"

namespace Kelbo::Boosters::Common {

class Booster : public virtual IBooster<> {
public:
    Booster(double value, bool isActive);

    Engine::Sink<bool>& ActiveChanged() override { return _activeChanged; }
    bool IsActive() const override { return _isActive; }
    // Raises ActiveChanged also when the flag stays the same, so every group holding it recomputes.
    void SetActive(bool isActive) override;

    Engine::Sink<double>& ValueChanged() override { return _valueChanged; }
    double Value() const override { return _value; }

protected:
    // Raises ValueChanged always.
    void SetValue(double value);

private:
    Engine::Event<bool> _activeChanged;
    Engine::Event<double> _valueChanged;
    bool _isActive = false;
    double _value = 0.0;
};

}  // namespace Kelbo::Boosters::Common
