// Café: desks first, then a seat.
#include "Game/GameWorld/Rooms/CafeRoom.h"

#include "Game/Core/World/Rooms/RoomState.h"
#include "Game/GameWorld/Rooms/Content/RoomContent.h"
#include "Game/GameWorld/Service/ServiceGroup.h"
#include "Game/GameWorld/Service/ServicePlace.h"
#include "Game/Interaction/Gathering/Common/GatheringPlace.h"

namespace Game::GameWorld::Rooms {

// Moves a visitor from entrance to desks to content, each stage's leave event feeding the next,
// and hands it back through _visitorLeft. The busy flag gates admission and is recomputed whenever
// the entrance count, the desk count or a desk's open flag changes.
void CafeRoom::Init(RoomState& state) {
    BindStages(state, true);
    Hold(Entrance()->VisitorLeft().Connect(this, &CafeRoom::OnEntranceVisitorLeft));
    Hold(Entrance()->VisitorCountValueChanged().Connect(this, &CafeRoom::UpdateBusy));
    Hold(ServiceGroup()->VisitorLeft().Connect(this, &CafeRoom::OnServiceVisitorLeft));
    Hold(ServiceGroup()->VisitorCountValueChanged.Connect(this, &CafeRoom::UpdateBusy));
    // A desk that opens adds places without any count changing: buying the first desk lets visitors in at once.
    for (Service::ServicePlace* place : *ServiceGroup())
        Hold(place->OpenChanged().Connect([this](bool) { UpdateBusy(); }));
    Hold(Content()->VisitorLeft().Connect(this, &CafeRoom::OnContentVisitorLeft));
    // The stages were bound before these handlers were connected, so the first value has to be
    // computed by hand.
    UpdateBusy();
}

bool CafeRoom::TryAddVisitor(Visitor* visitor) {
    if (IsBusy()) return false;
    Entrance()->TryAddVisitor(visitor);
    return true;
}

int CafeRoom::GetFreePlacesCount() {
    if (!IsOpen()) return 0;
    return ServiceGroup()->GetFreePlacesCount() - EntranceCount();
}

int CafeRoom::VisitorCount() const {
    return EntranceCount() + ServiceGroup()->VisitorCount() + Content()->VisitorCount();
}

void CafeRoom::UpdateBusy() {
    // Visitors at the entrance already claim a desk place: with 2 free places and 2 visitors
    // waiting, 2 - 2 = 0 makes the room busy and a third is refused.
    SetIsBusy(ServiceGroup()->GetFreePlacesCount() - EntranceCount() <= 0);
}

void CafeRoom::OnEntranceVisitorLeft(Visitor* visitor) {
    if (!ServiceGroup()->TryAddVisitor(visitor)) {
        // Raised when the place expected at admission is gone on arrival; the visitor is then
        // neither marked as visited nor reported as taken away.
        _visitorDeniedEntry.Raise(visitor);
        return;
    }
    MarkVisited(visitor);
    _visitorTakenAway.Raise(visitor);
}

void CafeRoom::OnServiceVisitorLeft(Visitor* visitor) {
    // Already served at a desk, a visitor without a seat leaves as done, not as denied.
    if (!Content()->TryAddVisitor(visitor)) _visitorLeft.Raise(visitor);
}

void CafeRoom::OnContentVisitorLeft(Visitor* visitor) {
    _visitorLeft.Raise(visitor);
}

}  // namespace Game::GameWorld::Rooms
