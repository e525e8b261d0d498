// Shows an int value as a 64-bit integer.
#pragma once

#include <cstdint>

#include "Kelbo/Common/Values/IValue.h"

namespace Kelbo::Common::Values::Wrappers {

class IntToLongValueWrapper : public virtual IValue<std::int64_t> {
public:
    explicit IntToLongValueWrapper(IValue<int>* value);

    Engine::Event<std::int64_t>& ValueChanged() override { return _valueChanged; }
    std::int64_t Value() const override { return _value; }

private:
    void OnValueChanged(int value);

    Engine::Event<std::int64_t> _valueChanged;
    std::int64_t _value = 0;
};

}  // namespace Kelbo::Common::Values::Wrappers
