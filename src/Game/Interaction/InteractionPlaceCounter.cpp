// Summing the place counts of open interaction places.
#include "Game/Interaction/InteractionPlaceCounter.h"

#include "Game/Interaction/Common/IInteractionPlace.h"

namespace Game::Interaction {

// Publishes the summed capacity of the open places as a value. The constructor connects to each
// non-null place and computes a first sum; each OpenChanged then recomputes it in full.
InteractionPlaceCounter::InteractionPlaceCounter(std::vector<Common::IInteractionPlace*> collection)
    : _collection(std::move(collection)) {
    for (Common::IInteractionPlace* place : _collection)
        if (place) _connections.push_back(place->OpenChanged().Connect(this, &InteractionPlaceCounter::OnOpenChanged));
    Recompute();
}

InteractionPlaceCounter::~InteractionPlaceCounter() {
    for (Engine::Connection& connection : _connections) connection.Disconnect();
}

void InteractionPlaceCounter::OnOpenChanged(bool) {
    Recompute();
}

void InteractionPlaceCounter::SetValue(int value) {
    // Stored before the raise, so that a listener calling Value() reads the new sum.
    _value = value;
    _valueChanged.Raise(value);
}

// Null and closed places add nothing: open places of 2 and 4 with a closed one of 3 give 6.
void InteractionPlaceCounter::Recompute() {
    int sum = 0;
    for (const Common::IInteractionPlace* place : _collection)
        if (place && place->IsOpen()) sum += place->PlaceCount();
    SetValue(sum);
}

}  // namespace Game::Interaction
