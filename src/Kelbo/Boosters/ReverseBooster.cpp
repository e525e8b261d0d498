// A booster reading as 1 minus an observable value, kept above zero.
#include "Kelbo/Boosters/ReverseBooster.h"

namespace Kelbo::Boosters {

// Turns a growing observable into a shrinking factor, recomputed on its every ValueChanged and
// once at construction, so the initial 0.0 is never read afterwards.
ReverseBooster::ReverseBooster(Kelbo::Common::Values::IValue<double>* originalValue) : _originalValue(originalValue) {
    _originalValue->ValueChanged().Add(this, &ReverseBooster::OnOriginalValueChanged);
    OnOriginalValueChanged(_originalValue->Value());
}

void ReverseBooster::SetActive(bool isActive) {
    if (_isActive == isActive) return;
    _isActive = isActive;
    _activeChanged.Raise(isActive);
}

void ReverseBooster::OnOriginalValueChanged(double) {
    const double reversed = _baseValue - _originalValue->Value();
    // An original of 0.25 gives 0.75; 1.0 or 1.2 gives 0.0001, and so does NaN, which fails the
    // comparison.
    _value = reversed > 0 ? reversed : Floor;
    _valueChanged.Raise(_value);
}

}  // namespace Kelbo::Boosters
