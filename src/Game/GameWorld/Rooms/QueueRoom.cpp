// Queue room: the content holds whom the desks cannot take yet, and refills the desks as they serve.
#include "Game/GameWorld/Rooms/QueueRoom.h"

#include "Game/Core/World/Rooms/RoomState.h"
#include "Game/GameWorld/Rooms/Content/RoomContent.h"
#include "Game/GameWorld/Service/ServiceGroup.h"
#include "Game/GameWorld/Service/ServicePlace.h"
#include "Game/Interaction/Gathering/Common/GatheringPlace.h"

namespace Game::GameWorld::Rooms {

// The flag is first computed at the first change, so a room just bound admits its first visitor.
void QueueRoom::Init(RoomState& state) {
    BindStages(state, true);
    // The entrance, desks and content each feed a handler that moves the visitor on, and their
    // count changes feed UpdateBusy.
    Hold(Entrance()->VisitorLeft().Connect(this, &QueueRoom::OnEntranceVisitorLeft));
    Hold(Entrance()->VisitorCountValueChanged().Connect(this, &QueueRoom::UpdateBusy));
    Hold(ServiceGroup()->VisitorLeft().Connect(this, &QueueRoom::OnServiceVisitorLeft));
    Hold(ServiceGroup()->VisitorCountValueChanged.Connect(this, &QueueRoom::UpdateBusy));
    // A desk that opens or closes changes the free places without a visitor moving, so each one is
    // watched as well; the new value is dropped because UpdateBusy reads the totals afresh.
    for (Service::ServicePlace* place : *ServiceGroup())
        Hold(place->OpenChanged().Connect([this](bool) { UpdateBusy(); }));
    Hold(Content()->VisitorLeft().Connect(this, &QueueRoom::OnContentVisitorLeft));
    Hold(Content()->VisitorCountValueChanged.Connect(this, &QueueRoom::UpdateBusy));
    Hold(Content()->PlaceCountValueChanged().Connect(this, &QueueRoom::UpdateBusy));
}

bool QueueRoom::TryAddVisitor(Visitor* visitor) {
    if (IsBusy()) return false;
    Entrance()->TryAddVisitor(visitor);
    return true;
}

int QueueRoom::GetFreePlacesCount() {
    if (!IsOpen()) return 0;
    // With 1 free desk place, 2 free content places and 2 visitors at the entrance, 1 place is
    // left.
    return ServiceGroup()->GetFreePlacesCount() + Content()->GetFreePlacesCount() - EntranceCount();
}

int QueueRoom::VisitorCount() const {
    return EntranceCount() + ServiceGroup()->VisitorCount() + Content()->VisitorCount();
}

void QueueRoom::UpdateBusy() {
    SetIsBusy(ServiceGroup()->GetFreePlacesCount() + Content()->GetFreePlacesCount() - EntranceCount() <= 0);
}

void QueueRoom::OnEntranceVisitorLeft(Visitor* visitor) {
    // The order matters: the content is asked only after the desks refuse, so nobody waits while a
    // desk can take them.
    if (ServiceGroup()->TryAddVisitor(visitor) || Content()->TryAddVisitor(visitor)) {
        _visitorTakenAway.Raise(visitor);
    } else {
        _visitorDeniedEntry.Raise(visitor);
    }
}

void QueueRoom::OnServiceVisitorLeft(Visitor* visitor) {
    _visitorLeft.Raise(visitor);
    // Checked before anyone is taken out of the content, since a visitor taken out without a free
    // desk would have to be turned away.
    if (ServiceGroup()->GetFreePlacesCount() <= 0) return;
    Visitor* next = nullptr;
    if (!Content()->TryGetVisitor(next)) return;
    // By now the visitor is out of the content, so a refusal has to be reported or no stage would
    // hold it.
    if (!ServiceGroup()->TryAddVisitor(next)) _visitorDeniedEntry.Raise(next);
}

void QueueRoom::OnContentVisitorLeft(Visitor* visitor) {
    // A visitor the content lets go by itself gets one try at the desks and is not put back into
    // the content.
    if (!ServiceGroup()->TryAddVisitor(visitor)) _visitorDeniedEntry.Raise(visitor);
}

}  // namespace Game::GameWorld::Rooms
