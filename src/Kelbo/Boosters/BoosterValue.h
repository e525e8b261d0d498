// A booster that mirrors an observable value.
#pragma once

#include "Kelbo/Boosters/Common/Booster.h"
#include "Kelbo/Common/Values/IValue.h"

namespace Kelbo::Boosters {

class BoosterValue : public Common::Booster {
public:
    // Not owned; it must outlive this booster, which unsubscribes from it when destroyed.
    BoosterValue(Kelbo::Common::Values::IValue<double>* baseValue, bool isActive);
    ~BoosterValue() override;
    BoosterValue(const BoosterValue&) = delete;
    BoosterValue& operator=(const BoosterValue&) = delete;

    Kelbo::Common::Values::IValue<double>* const _baseValue;

private:
    void OnBaseValueChanged(double value);
};

}  // namespace Kelbo::Boosters
