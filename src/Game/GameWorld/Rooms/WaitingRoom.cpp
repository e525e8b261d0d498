// A waiting room: seated visitors stay until a route takes them out of the content.
#include "Game/GameWorld/Rooms/WaitingRoom.h"

#include "Game/Core/World/Rooms/RoomState.h"
#include "Game/GameWorld/Rooms/Content/RoomContent.h"
#include "Game/Interaction/Gathering/Common/GatheringPlace.h"

namespace Game::GameWorld::Rooms {

void WaitingRoom::Init(RoomState& state) {
    BindStages(state, false);
    Hold(Entrance()->VisitorLeft().Connect(this, &WaitingRoom::OnEntranceVisitorLeft));
    Hold(Entrance()->VisitorCountValueChanged().Connect(this, &WaitingRoom::UpdateBusy));
    Hold(Content()->VisitorCountValueChanged.Connect(this, &WaitingRoom::UpdateBusy));
    Hold(Content()->PlaceCountValueChanged().Connect(this, &WaitingRoom::UpdateBusy));
    UpdateBusy();
}

bool WaitingRoom::TryAddVisitor(Visitor* visitor) {
    if (IsBusy()) return false;
    Entrance()->TryAddVisitor(visitor);
    return true;
}

int WaitingRoom::GetFreePlacesCount() {
    if (!IsOpen()) return 0;
    return Content()->GetFreePlacesCount() - EntranceCount();
}

int WaitingRoom::VisitorCount() const {
    return EntranceCount() + Content()->VisitorCount();
}

void WaitingRoom::UpdateBusy() {
    SetIsBusy(Content()->GetFreePlacesCount() - EntranceCount() <= 0);
}

// Not marked as visited: waiting is not one of the rooms of a walk.
void WaitingRoom::OnEntranceVisitorLeft(Visitor* visitor) {
    if (Content()->TryAddVisitor(visitor)) {
        _visitorTakenAway.Raise(visitor);
    } else {
        _visitorDeniedEntry.Raise(visitor);
    }
}

}  // namespace Game::GameWorld::Rooms
