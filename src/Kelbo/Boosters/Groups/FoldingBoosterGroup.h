// A group that reads as the sum of its active members.
#pragma once

#include <memory>

#include "Kelbo/Boosters/Common/Booster.h"
#include "Kelbo/Boosters/Groups/BoosterGroupBase.h"

namespace Kelbo::Boosters::Groups {

class FoldingBoosterGroup : public BoosterGroupBase {
public:
    // Switches the given base booster on and makes it the first member (not owned).
    explicit FoldingBoosterGroup(Common::IBooster<>* baseValue);
    // Its own base booster of 1.0, on or off: on, the group reads 1 + the other active members; off, their sum.
    explicit FoldingBoosterGroup(bool isActive);

    using BoosterGroupBase::Add;
    // Recomputes only when isRecalculate is true.
    void Add(Common::IBooster<>* booster, bool isRecalculate);
    void Recalculate();

protected:
    double Combine(const std::vector<Common::IBooster<>*>& active) const override;

private:
    std::unique_ptr<Common::Booster> _ownBase;
};

}  // namespace Kelbo::Boosters::Groups
