// An entry of the blueprint drop table: one visitor kind, weighted by the cards it still needs.
#pragma once

#include "Kelbo/Common/Dropped/DroppedItem.h"
#include "Kelbo/Common/Values/IValue.h"
#include "engine/Core/Event.h"

namespace Game::Core::World::Visitors {

class VisitorState;

class VisitorBlueprintsRemainder : public Kelbo::Common::Dropped::DroppedItem<VisitorState*>,
                                   public virtual Kelbo::Common::Values::IValue<int> {
public:
    // Follows the kind's card stock from now on: every card received lowers the need and the weight. The kind must
    // outlive the entry.
    VisitorBlueprintsRemainder(VisitorState& visitor, int needed);

    Engine::Sink<int>& ValueChanged() override { return _valueChanged; }
    // Cards the kind still needs; never below 0.
    int Value() const override { return _value; }

private:
    void OnAdded(int amount);
    void SetValue(int value);

    Engine::Event<int> _valueChanged;
    int _value = 0;
    Engine::ScopedConnection<int> _cardsAdded;
};

}  // namespace Game::Core::World::Visitors
