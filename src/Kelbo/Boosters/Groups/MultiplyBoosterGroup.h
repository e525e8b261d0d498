// A group that reads as the product of its active members (1 when there is none).
#pragma once

#include "Kelbo/Boosters/Groups/BoosterGroupBase.h"

namespace Kelbo::Boosters::Groups {

class MultiplyBoosterGroup : public BoosterGroupBase {
public:
    MultiplyBoosterGroup();

protected:
    double Combine(const std::vector<Common::IBooster<>*>& active) const override;
};

}  // namespace Kelbo::Boosters::Groups
