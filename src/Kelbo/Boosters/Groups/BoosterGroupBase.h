// What the folding and multiply groups share: the member list, its subscriptions and the recompute trigger.
#pragma once

#include <vector>

#include "Kelbo/Boosters/Groups/IBoosterGroup.h"

namespace Kelbo::Boosters::Groups {

// Members are not owned. A member counts once per Add; every Add, Remove and every ActiveChanged or ValueChanged
// of a member recomputes the value and raises ValueChanged, also when it did not change.
class BoosterGroupBase : public virtual IBoosterGroup {
public:
    BoosterGroupBase() = default;
    BoosterGroupBase(const BoosterGroupBase&) = delete;
    BoosterGroupBase& operator=(const BoosterGroupBase&) = delete;

    Engine::Sink<bool>& ActiveChanged() override { return _activeChanged; }
    bool IsActive() const override { return _isActive; }
    // Only decides whether a group holding this one counts it; raises ActiveChanged always.
    void SetActive(bool isActive) override;

    Engine::Sink<double>& ValueChanged() override { return _valueChanged; }
    double Value() const override { return _value; }

    void Add(Common::IBooster<>* booster) override;
    // Nothing happens for a booster that is not a member; otherwise its first occurrence goes.
    void Remove(Common::IBooster<>* booster) override;

protected:
    void Append(Common::IBooster<>* booster);
    void Recompute();
    // The group's reading over its active members, in list order.
    virtual double Combine(const std::vector<Common::IBooster<>*>& active) const = 0;

private:
    void OnMemberActiveChanged(bool isActive);
    void OnMemberValueChanged(double value);

    Engine::Event<bool> _activeChanged;
    Engine::Event<double> _valueChanged;
    bool _isActive = true;
    double _value = 0.0;
    std::vector<Common::IBooster<>*> _boosters;
};

}  // namespace Kelbo::Boosters::Groups
