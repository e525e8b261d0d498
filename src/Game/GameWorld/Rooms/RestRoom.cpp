// A room where visitors rest.
#include "Game/GameWorld/Rooms/RestRoom.h"

#include "Game/Core/World/Rooms/RoomState.h"
#include "Game/GameWorld/Rooms/Content/RoomContent.h"
#include "Game/Interaction/Gathering/Common/GatheringPlace.h"

namespace Game::GameWorld::Rooms {

// Passes visitors from the entrance to the content and out again, keeping a busy flag in step. The
// flag is recomputed whenever the entrance count, the content count or the place count changes,
// and once at the end of Init so that it is right before the first event. TryAddVisitor relies on
// that flag alone.
void RestRoom::Init(RoomState& state) {
    BindStages(state, false);
    Hold(Entrance()->VisitorLeft().Connect(this, &RestRoom::OnEntranceVisitorLeft));
    Hold(Entrance()->VisitorCountValueChanged().Connect(this, &RestRoom::UpdateBusy));
    Hold(Content()->VisitorLeft().Connect(this, &RestRoom::OnContentVisitorLeft));
    Hold(Content()->VisitorCountValueChanged.Connect(this, &RestRoom::UpdateBusy));
    // Places that open add capacity without any count changing.
    Hold(Content()->PlaceCountValueChanged().Connect(this, &RestRoom::UpdateBusy));
    UpdateBusy();
}

bool RestRoom::TryAddVisitor(Visitor* visitor) {
    if (IsBusy()) return false;
    Entrance()->TryAddVisitor(visitor);
    return true;
}

int RestRoom::GetFreePlacesCount() {
    if (!IsOpen()) return 0;
    // Entrance visitors have not taken a content place yet but will ask for one, so they are
    // subtracted: 4 free places and 1 visitor at the entrance give 3.
    return Content()->GetFreePlacesCount() - EntranceCount();
}

int RestRoom::VisitorCount() const {
    return EntranceCount() + Content()->VisitorCount();
}

void RestRoom::UpdateBusy() {
    SetIsBusy(Content()->GetFreePlacesCount() - EntranceCount() <= 0);
}

void RestRoom::OnEntranceVisitorLeft(Visitor* visitor) {
    // Admission reserved no particular place, so the content can still refuse here; only a visitor
    // it accepts is marked as visited.
    if (!Content()->TryAddVisitor(visitor)) {
        _visitorDeniedEntry.Raise(visitor);
        return;
    }
    MarkVisited(visitor);
    _visitorTakenAway.Raise(visitor);
}

void RestRoom::OnContentVisitorLeft(Visitor* visitor) {
    _visitorLeft.Raise(visitor);
}

}  // namespace Game::GameWorld::Rooms
