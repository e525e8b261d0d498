// The rule that combines a value group's members into the group's reading.
#pragma once

#include <vector>

#include "Kelbo/Common/Values/IValue.h"

namespace Kelbo::Common::Values::Groups::MatchGroup {

template <class T>
class IMatchGroup {
public:
    virtual ~IMatchGroup() = default;
    // Members are given in list order.
    virtual T Recalculate(const std::vector<IValue<T>*>& values) = 0;
};

}  // namespace Kelbo::Common::Values::Groups::MatchGroup
