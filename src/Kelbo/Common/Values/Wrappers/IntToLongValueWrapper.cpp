// Shows an int value as a 64-bit integer.
#include "Kelbo/Common/Values/Wrappers/IntToLongValueWrapper.h"

namespace Kelbo::Common::Values::Wrappers {

IntToLongValueWrapper::IntToLongValueWrapper(IValue<int>* value) {
    value->ValueChanged().Add(this, &IntToLongValueWrapper::OnValueChanged);
    OnValueChanged(value->Value());
}

void IntToLongValueWrapper::OnValueChanged(int value) {
    _value = static_cast<std::int64_t>(value);
    _valueChanged.Raise(_value);
}

}  // namespace Kelbo::Common::Values::Wrappers
