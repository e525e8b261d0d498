// A booster made of other boosters, which can be added and taken out.
#pragma once

#include "Kelbo/Boosters/Common/IBooster.h"

namespace Kelbo::Boosters::Groups {

class IBoosterGroup : public virtual Common::IBooster<> {
public:
    virtual void Add(Common::IBooster<>* booster) = 0;
    virtual void Remove(Common::IBooster<>* booster) = 0;
};

}  // namespace Kelbo::Boosters::Groups
