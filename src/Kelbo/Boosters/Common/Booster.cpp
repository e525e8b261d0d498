// A plain switchable factor or bonus.
#include "Kelbo/Boosters/Common/Booster.h"

namespace Kelbo::Boosters::Common {

Booster::Booster(double value, bool isActive) : _isActive(isActive), _value(value) {}

void Booster::SetActive(bool isActive) {
    _isActive = isActive;
    _activeChanged.Raise(isActive);
}

void Booster::SetValue(double value) {
    _value = value;
    _valueChanged.Raise(value);
}

}  // namespace Kelbo::Boosters::Common
