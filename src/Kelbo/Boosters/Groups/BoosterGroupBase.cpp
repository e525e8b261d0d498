// What the folding and multiply groups share: the member list, its subscriptions and the recompute trigger.
#include "Kelbo/Boosters/Groups/BoosterGroupBase.h"

#include <algorithm>

namespace Kelbo::Boosters::Groups {

// Keeps one cached number over a changing list of boosters: Append subscribes to a member, and
// from then on its events lead to Recompute, which hands the active members to the subclass's
// Combine and announces the result. Since a group is itself a booster, that announcement can drive
// an outer group too.
void BoosterGroupBase::SetActive(bool isActive) {
    _isActive = isActive;
    _activeChanged.Raise(isActive);
}

void BoosterGroupBase::Add(Common::IBooster<>* booster) {
    // Append alone leaves the cached value stale, which lets a subclass add several members before
    // one recompute.
    Append(booster);
    Recompute();
}

void BoosterGroupBase::Remove(Common::IBooster<>* booster) {
    const auto it = std::find(_boosters.begin(), _boosters.end(), booster);
    if (it == _boosters.end()) return;
    booster->ActiveChanged().Remove(this, &BoosterGroupBase::OnMemberActiveChanged);
    booster->ValueChanged().Remove(this, &BoosterGroupBase::OnMemberValueChanged);
    _boosters.erase(it);
    Recompute();
}

void BoosterGroupBase::Append(Common::IBooster<>* booster) {
    _boosters.push_back(booster);
    booster->ActiveChanged().Add(this, &BoosterGroupBase::OnMemberActiveChanged);
    booster->ValueChanged().Add(this, &BoosterGroupBase::OnMemberValueChanged);
}

void BoosterGroupBase::Recompute() {
    std::vector<Common::IBooster<>*> active;
    for (Common::IBooster<>* booster : _boosters)
        if (booster->IsActive()) active.push_back(booster);
    // Combine may get an empty list. The result is stored before raising, so listeners calling
    // Value() read the new number.
    _value = Combine(active);
    _valueChanged.Raise(_value);
}

void BoosterGroupBase::OnMemberActiveChanged(bool) { Recompute(); }

void BoosterGroupBase::OnMemberValueChanged(double) { Recompute(); }

}  // namespace Kelbo::Boosters::Groups
