// The blueprint drop table of the visitor kinds, and the number of cards all kinds still need.
#pragma once

#include <memory>
#include <vector>

#include "Game/Core/World/Visitors/VisitorBlueprintsRemainder.h"
#include "Kelbo/Common/Dropped/DroppedItems.h"
#include "Kelbo/Common/Values/Groups/IntValueGroup.h"
#include "Kelbo/Common/Values/IValue.h"
#include "engine/Core/Event.h"

namespace Game::Core::World::Visitors {

class VisitorState;
class VisitorStateCollection;

// Built from the saved levels and stock at every start: a kind joins the table only if it still needs cards, with a
// weight of 100 per card, and leaves it for good once the cards received since the start cover that need.
class VisitorsBlueprintCollection : public virtual Kelbo::Common::Values::IValue<int> {
public:
    // Over the kinds in collection order; they must outlive the table.
    explicit VisitorsBlueprintCollection(const VisitorStateCollection& visitors);
    ~VisitorsBlueprintCollection() override;
    VisitorsBlueprintCollection(const VisitorsBlueprintCollection&) = delete;
    VisitorsBlueprintCollection& operator=(const VisitorsBlueprintCollection&) = delete;

    // Raised with the new total whenever a kind's need changes.
    Engine::Sink<int>& ValueChanged() override { return _valueChanged; }
    int Value() const override { return _total->Value(); }

    // One weighted draw; null when no kind needs cards any more.
    VisitorState* GetRandom() const;
    const Kelbo::Common::Dropped::DroppedItems<VisitorState*>& Items() const { return *_items; }

private:
    void OnTotalChanged(int total);

    Engine::Event<int> _valueChanged;
    std::vector<std::unique_ptr<VisitorBlueprintsRemainder>> _remainders;
    // Both let go of the entries when they go, so they are declared after them.
    std::unique_ptr<Kelbo::Common::Dropped::DroppedItems<VisitorState*>> _items;
    std::unique_ptr<Kelbo::Common::Values::Groups::IntValueGroup> _total;
};

}  // namespace Game::Core::World::Visitors
