// Room content base.
#include "Game/GameWorld/Rooms/Content/RoomContent.h"

#include <stdexcept>
#include <string>

namespace Game::GameWorld::Rooms::Content {

// Holds the places as references that can come up null, and ties each one to the state item with
// its id. SetVisitorCount is the single writer of the count.
void RoomContent::SetInteractionPlaces(const std::vector<InteractionPlace*>& places) {
    _interactionPlaces.assign(places.begin(), places.end());
}

std::vector<RoomContent::InteractionPlace*> RoomContent::InteractionPlaces() const {
    std::vector<InteractionPlace*> places;
    // Null references are left out, so the result can be shorter than the stored list.
    for (const auto& ref : _interactionPlaces)
        if (InteractionPlace* place = ref.Get()) places.push_back(place);
    return places;
}

void RoomContent::SetVisitorCount(int count) {
    _visitorCount = count;
    // Before a state is bound the count is still kept and announced.
    if (_state) _state->SetVisitorCount(count);
    VisitorCountValueChanged.Raise();
}

void RoomContent::InitPlaces() {
    for (const auto& ref : _interactionPlaces) {
        InteractionPlace* place = ref.Get();
        // Either throw stops the loop midway, and the places before this one stay bound.
        if (!place) throw std::logic_error("A room content lists a missing interaction place.");
        Game::Improved::ImprovedState* item = _state->GetItem(place->Id());
        if (!item) throw std::out_of_range("The room's content has no item " + std::to_string(place->Id()) + ".");
        place->Init(*item);
    }
}

}  // namespace Game::GameWorld::Rooms::Content
