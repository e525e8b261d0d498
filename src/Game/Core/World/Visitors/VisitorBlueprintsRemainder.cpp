// An entry of the blueprint drop table.
#include "Game/Core/World/Visitors/VisitorBlueprintsRemainder.h"

#include <algorithm>

#include "Game/Core/World/Visitors/Data/VisitorConfigLoader.h"
#include "Game/Core/World/Visitors/VisitorState.h"

namespace Game::Core::World::Visitors {

VisitorBlueprintsRemainder::VisitorBlueprintsRemainder(VisitorState& visitor, int needed)
    : DroppedItem<VisitorState*>(&visitor) {
    _cardsAdded = Item()->Blueprints().Currency().Added().Connect(this, &VisitorBlueprintsRemainder::OnAdded);
    SetValue(needed);
    SetWeight(_value * Data::VisitorConfigLoader::WeightPerCard);
}

void VisitorBlueprintsRemainder::OnAdded(int amount) {
    // Cards beyond the need are surplus: counting them would lower the other kinds' share of the total.
    SetValue(std::max(_value - amount, 0));
    if (_value <= 0) {
        // Complete: out of the table for the rest of the run, and deaf to further cards.
        _cardsAdded.Reset();
        Remove();
        return;
    }
    SetWeight(_value * Data::VisitorConfigLoader::WeightPerCard);
}

void VisitorBlueprintsRemainder::SetValue(int value) {
    _value = value;
    _valueChanged.Raise(_value);
}

}  // namespace Game::Core::World::Visitors
