// Shows an int value as a double; the int it follows can be swapped.
#include "Kelbo/Common/Values/Wrappers/IntToDoubleValueWrapper.h"

namespace Kelbo::Common::Values::Wrappers {

// With no int given, the wrapper follows an IntValue(0) it owns, so it reads 0.0 and SetValue has
// a base to unsubscribe from.
IntToDoubleValueWrapper::IntToDoubleValueWrapper() : _ownValue(std::make_unique<IntValue>(0)) {
    _baseValue = _ownValue.get();
    _baseValue->ValueChanged().Add(this, &IntToDoubleValueWrapper::OnValueChanged);
    OnValueChanged(_baseValue->Value());
}

IntToDoubleValueWrapper::IntToDoubleValueWrapper(IValue<int>* value) : _baseValue(value) {
    _baseValue->ValueChanged().Add(this, &IntToDoubleValueWrapper::OnValueChanged);
    OnValueChanged(_baseValue->Value());
}

void IntToDoubleValueWrapper::SetValue(IValue<int>* value) {
    // Must come before the pointer moves on; otherwise the replaced int would keep writing its
    // readings here.
    _baseValue->ValueChanged().Remove(this, &IntToDoubleValueWrapper::OnValueChanged);
    _baseValue = value;
    _baseValue->ValueChanged().Add(this, &IntToDoubleValueWrapper::OnValueChanged);
    // Takes the new base's reading without waiting for its next write: swapping a base at 3 for
    // one at 7 raises 7.0.
    OnValueChanged(_baseValue->Value());
}

void IntToDoubleValueWrapper::OnValueChanged(int value) {
    _value = static_cast<double>(value);
    _valueChanged.Raise(_value);
}

}  // namespace Kelbo::Common::Values::Wrappers
