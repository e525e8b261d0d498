// A booster that follows a level curve.
#pragma once

#include "Kelbo/Boosters/Common/Booster.h"
#include "Kelbo/Common/Increments/IIncrement.h"

namespace Kelbo::Boosters {

class IncrementalBooster : public Common::Booster {
public:
    // Not owned; it must outlive this booster, which unsubscribes from it when destroyed.
    IncrementalBooster(Kelbo::Common::Increments::IIncrement<double>* increment, bool isActive);
    ~IncrementalBooster() override;
    IncrementalBooster(const IncrementalBooster&) = delete;
    IncrementalBooster& operator=(const IncrementalBooster&) = delete;

    Kelbo::Common::Increments::IIncrement<double>* const Increment;

private:
    void OnIncrementValueChanged(double value);
};

}  // namespace Kelbo::Boosters
