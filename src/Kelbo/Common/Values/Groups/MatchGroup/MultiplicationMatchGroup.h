// Product of double members (1 for none).
#pragma once

#include "Kelbo/Common/Values/Groups/MatchGroup/IMatchGroup.h"

namespace Kelbo::Common::Values::Groups::MatchGroup {

class MultiplicationMatchGroup : public virtual IMatchGroup<double> {
public:
    double Recalculate(const std::vector<IValue<double>*>& values) override;
};

}  // namespace Kelbo::Common::Values::Groups::MatchGroup
