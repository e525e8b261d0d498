// Observable flag that tells listeners only when it actually changes.
#pragma once

#include "Kelbo/Common/Values/ISettable.h"

namespace Kelbo::Common::Values {

class BoolValue : public virtual ISettable<bool> {
public:
    explicit BoolValue(bool value);

    Engine::Event<bool>& ValueChanged() override { return _valueChanged; }
    bool Value() const override { return _isValue; }
    void Set(bool value) override;

protected:
    void SetValue(bool value);

private:
    Engine::Event<bool> _valueChanged;
    bool _isValue = false;
};

}  // namespace Kelbo::Common::Values
