// A booster that mirrors an observable value.
#include "Kelbo/Boosters/BoosterValue.h"

namespace Kelbo::Boosters {

// Mirrors the source by copying its number whenever ValueChanged fires; the constructor also
// copies it once itself, so Value() is right before the first change, replacing the placeholder
// 1.0.
BoosterValue::BoosterValue(Kelbo::Common::Values::IValue<double>* baseValue, bool isActive)
    : Common::Booster(1.0, false), _baseValue(baseValue) {
    _baseValue->ValueChanged().Add(this, &BoosterValue::OnBaseValueChanged);
    SetActive(isActive);
    SetValue(_baseValue->Value());
}

BoosterValue::~BoosterValue() { _baseValue->ValueChanged().Remove(this, &BoosterValue::OnBaseValueChanged); }

void BoosterValue::OnBaseValueChanged(double value) { SetValue(value); }

}  // namespace Kelbo::Boosters
