// Observable int: every write is announced, and additions are announced once more with the amount.
#pragma once

#include "Kelbo/Common/IAdditive.h"
#include "Kelbo/Common/Values/ISettable.h"

namespace Kelbo::Common::Values {

class IntValue : public virtual ISettable<int>, public virtual IAdditive<int> {
public:
    explicit IntValue(int value);

    Engine::Event<int>& ValueChanged() override { return _valueChanged; }
    int Value() const override { return _value; }
    void Set(int value) override;

    Engine::Event<int>& Added() override { return _added; }
    // Any sign is accepted; the sum wraps around on overflow.
    void Add(int value) override;

protected:
    void SetValue(int value);

private:
    Engine::Event<int> _valueChanged;
    Engine::Event<int> _added;
    int _value = 0;
};

}  // namespace Kelbo::Common::Values
