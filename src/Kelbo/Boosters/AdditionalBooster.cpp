// A booster reading as an observable value plus a fixed amount.
#include "Kelbo/Boosters/AdditionalBooster.h"

namespace Kelbo::Boosters {

// Caches the original value plus _additionalValue and raises ValueChanged with the new sum
// whenever the original changes, 5 and 2 giving 7; originalValue must not be null, since it is
// used at once.
AdditionalBooster::AdditionalBooster(double additionalValue, Kelbo::Common::Values::IValue<double>* originalValue)
    : _additionalValue(additionalValue), _originalValue(originalValue) {
    _originalValue->ValueChanged().Add(this, &AdditionalBooster::OnOriginalValueChanged);
    _value = _originalValue->Value() + _additionalValue;
    _valueChanged.Raise(_value);
}

void AdditionalBooster::SetActive(bool isActive) {
    if (_isActive == isActive) return;
    _isActive = isActive;
    _activeChanged.Raise(isActive);
}

void AdditionalBooster::OnOriginalValueChanged(double value) {
    // Stored before the raise, so a listener that reads Value() gets the new sum; the active flag
    // plays no part in it.
    _value = _additionalValue + value;
    _valueChanged.Raise(_value);
}

}  // namespace Kelbo::Boosters
