// Always-active booster reading as its folding group's value times its multiply group's value.
#include "Kelbo/Boosters/Groups/MixedBoosterGroup.h"

namespace Kelbo::Boosters::Groups {

// Caches the product of a sum group and a product group, and recomputes it when either reports a
// change. Whether the two groups are owned or passed in, both constructors subscribe first and
// then compute the starting value.
MixedBoosterGroup::MixedBoosterGroup()
    : _ownFolding(std::make_unique<Groups::FoldingBoosterGroup>(true)),
      _ownMultiply(std::make_unique<Groups::MultiplyBoosterGroup>()),
      FoldingBoosterGroup(_ownFolding.get()),
      MultiplyBoosterGroup(_ownMultiply.get()) {
    FoldingBoosterGroup->ValueChanged().Add(this, &MixedBoosterGroup::OnGroupValueChanged);
    MultiplyBoosterGroup->ValueChanged().Add(this, &MixedBoosterGroup::OnGroupValueChanged);
    // The argument is ignored; the call reads both groups, here 1 * 1 = 1.
    OnGroupValueChanged(0.0);
}

MixedBoosterGroup::MixedBoosterGroup(Groups::FoldingBoosterGroup* folding, Groups::MultiplyBoosterGroup* multiply)
    : FoldingBoosterGroup(folding), MultiplyBoosterGroup(multiply) {
    FoldingBoosterGroup->ValueChanged().Add(this, &MixedBoosterGroup::OnGroupValueChanged);
    MultiplyBoosterGroup->ValueChanged().Add(this, &MixedBoosterGroup::OnGroupValueChanged);
    OnGroupValueChanged(0.0);
}

void MixedBoosterGroup::SetActive(bool) {}

void MixedBoosterGroup::SetValue(double) {}

void MixedBoosterGroup::OnGroupValueChanged(double) {
    // Neither group's own IsActive is consulted, so a switched-off group still multiplies. A sum
    // of 1.5 and a product of 2 give 3.
    _value = FoldingBoosterGroup->Value() * MultiplyBoosterGroup->Value();
    _valueChanged.Raise(_value);
}

}  // namespace Kelbo::Boosters::Groups
