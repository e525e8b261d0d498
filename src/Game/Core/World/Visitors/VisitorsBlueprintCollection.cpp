// The blueprint drop table of the visitor kinds.
#include "Game/Core/World/Visitors/VisitorsBlueprintCollection.h"

#include "Game/Core/World/Visitors/VisitorStateCollection.h"
#include "Kelbo/Common/Values/Groups/MatchGroup/AdditionIntMatchGroup.h"

namespace Game::Core::World::Visitors {

using Kelbo::Common::Values::Groups::IntValueGroup;
using Kelbo::Common::Values::Groups::MatchGroup::AdditionIntMatchGroup;

VisitorsBlueprintCollection::VisitorsBlueprintCollection(const VisitorStateCollection& visitors)
    : _items(std::make_unique<Kelbo::Common::Dropped::DroppedItems<VisitorState*>>()),
      _total(std::make_unique<IntValueGroup>(std::make_unique<AdditionIntMatchGroup>())) {
    for (VisitorState& visitor : visitors) {
        const int needed = visitor.Blueprints().NeededToMaximum();
        // Only a positive need makes an entry: a stock that already covers the maximum (prices lowered by a new
        // configuration) would give a negative weight and break the draw.
        if (needed <= 0) continue;
        auto& remainder = *_remainders.emplace_back(std::make_unique<VisitorBlueprintsRemainder>(visitor, needed));
        _items->Add(remainder);
        _total->Add(&remainder, true);
    }
    _total->ValueChanged().Add(this, &VisitorsBlueprintCollection::OnTotalChanged);
}

VisitorsBlueprintCollection::~VisitorsBlueprintCollection() {
    _total->ValueChanged().Remove(this, &VisitorsBlueprintCollection::OnTotalChanged);
}

VisitorState* VisitorsBlueprintCollection::GetRandom() const {
    if (_items->Count() == 0) return nullptr;
    auto drawn = _items->GetRandom();
    return drawn ? *drawn : nullptr;
}

void VisitorsBlueprintCollection::OnTotalChanged(int total) { _valueChanged.Raise(total); }

}  // namespace Game::Core::World::Visitors
