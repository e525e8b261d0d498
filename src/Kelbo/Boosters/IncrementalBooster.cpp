// A booster that follows a level curve.
#include "Kelbo/Boosters/IncrementalBooster.h"

namespace Kelbo::Boosters {

// Repeats the increment's current number as a booster value: read once here, then pushed in by its
// ValueChanged. The base starts inactive at 1.0, and both settings are replaced before the
// constructor ends.
IncrementalBooster::IncrementalBooster(Kelbo::Common::Increments::IIncrement<double>* increment, bool isActive)
    : Common::Booster(1.0, false), Increment(increment) {
    Increment->ValueChanged().Add(this, &IncrementalBooster::OnIncrementValueChanged);
    SetActive(isActive);
    SetValue(Increment->Value());
}

IncrementalBooster::~IncrementalBooster() {
    Increment->ValueChanged().Remove(this, &IncrementalBooster::OnIncrementValueChanged);
}

void IncrementalBooster::OnIncrementValueChanged(double value) { SetValue(value); }

}  // namespace Kelbo::Boosters
