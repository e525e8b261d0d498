// Always-active booster reading as its folding group's value times its multiply group's value.
#pragma once

#include <memory>

#include "Kelbo/Boosters/Common/IBooster.h"
#include "Kelbo/Boosters/Groups/FoldingBoosterGroup.h"
#include "Kelbo/Boosters/Groups/MultiplyBoosterGroup.h"

namespace Kelbo::Boosters::Groups {

class MixedBoosterGroup : public virtual Common::IBooster<> {
public:
    // Builds and owns a FoldingBoosterGroup(true) and a MultiplyBoosterGroup().
    MixedBoosterGroup();
    // Over groups that the caller keeps alive for as long as this one.
    MixedBoosterGroup(Groups::FoldingBoosterGroup* folding, Groups::MultiplyBoosterGroup* multiply);
    MixedBoosterGroup(const MixedBoosterGroup&) = delete;
    MixedBoosterGroup& operator=(const MixedBoosterGroup&) = delete;

    Engine::Sink<bool>& ActiveChanged() override { return _activeChanged; }
    bool IsActive() const override { return _isActive; }
    // A mixed group is always active: this does nothing.
    void SetActive(bool isActive) override;

    Engine::Sink<double>& ValueChanged() override { return _valueChanged; }
    double Value() const override { return _value; }
    // Does nothing: the value follows the two groups.
    void SetValue(double value);

private:
    std::unique_ptr<Groups::FoldingBoosterGroup> _ownFolding;
    std::unique_ptr<Groups::MultiplyBoosterGroup> _ownMultiply;

public:
    Groups::FoldingBoosterGroup* const FoldingBoosterGroup;
    Groups::MultiplyBoosterGroup* const MultiplyBoosterGroup;

private:
    void OnGroupValueChanged(double value);

    Engine::Event<bool> _activeChanged;
    Engine::Event<double> _valueChanged;
    bool _isActive = true;
    double _value = 1.0;
};

}  // namespace Kelbo::Boosters::Groups
