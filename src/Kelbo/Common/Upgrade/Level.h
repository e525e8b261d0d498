// Observable level held under a maximum; every write is announced, also when the cap holds it.
#pragma once

#include "Kelbo/Common/Upgrade/IUpgradable.h"

namespace Kelbo::Common::Upgrade {

class Level : public virtual IUpgradable {
public:
    // A value above the maximum starts at the maximum.
    Level(int value, int maxValue);

    Engine::Sink<int>& ValueChanged() override { return _valueChanged; }
    int Value() const override { return _value; }
    // Held under the maximum; there is no lower bound.
    void Set(int value) override;

    // Changing the maximum does not re-clamp the level: the next Set uses it.
    Values::IntValue& MaxValue() override { return _maxValue; }
    const Values::IntValue& MaxValue() const { return _maxValue; }
    void Upgrade(int value) override;
    // Stops at 0.
    void Worsen(int value) override;
    bool IsMax() const override;

private:
    Engine::Event<int> _valueChanged;
    int _value = 0;
    Values::IntValue _maxValue;
};

}  // namespace Kelbo::Common::Upgrade
