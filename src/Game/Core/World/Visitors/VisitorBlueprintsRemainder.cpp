// An entry of the blueprint drop table.
#include "Game/Core/World/Visitors/VisitorBlueprintsRemainder.h"

#include <algorithm>

#include "Game/Core/World/Visitors/Data/VisitorConfigLoader.h"
#include "Game/Core/World/Visitors/VisitorState.h"

namespace Game::Core::World::Visitors {

VisitorBlueprintsRemainder::VisitorBlueprintsRemainder(VisitorState& visitor, int needed)
    : DroppedItem<VisitorState*>(&visitor) {
    Item()->Blueprints().Currency().Added().Add(this, &VisitorBlueprintsRemainder::OnAdded);
    _isListening = true;
    SetValue(needed);
    SetWeight(_value * Data::VisitorConfigLoader::WeightPerCard);
}

VisitorBlueprintsRemainder::~VisitorBlueprintsRemainder() { StopListening(); }

void VisitorBlueprintsRemainder::OnAdded(int amount) {
    // Cards beyond the need are surplus: counting them would lower the other kinds' share of the total.
    SetValue(std::max(_value - amount, 0));
    if (_value <= 0) {
        // Complete: out of the table for the rest of the run, and deaf to further cards.
        StopListening();
        Remove();
        return;
    }
    SetWeight(_value * Data::VisitorConfigLoader::WeightPerCard);
}

void VisitorBlueprintsRemainder::SetValue(int value) {
    _value = value;
    _valueChanged.Raise(_value);
}

void VisitorBlueprintsRemainder::StopListening() {
    if (!_isListening) return;
    _isListening = false;
    Item()->Blueprints().Currency().Added().Remove(this, &VisitorBlueprintsRemainder::OnAdded);
}

}  // namespace Game::Core::World::Visitors
