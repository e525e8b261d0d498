// Queue room with a wait area as its last overflow.
#include "Game/GameWorld/Rooms/WaitAreaQueueRoom.h"

#include "Game/Core/World/Rooms/RoomState.h"
#include "Game/GameWorld/Rooms/Content/RoomContent.h"
#include "Game/GameWorld/Service/ServiceGroup.h"
#include "Game/Interaction/Gathering/Common/GatheringPlace.h"
#include "Game/Interaction/Wait/WaitArea.h"

namespace Game::GameWorld::Rooms {

// Sends each visitor from the entrance to the first stage that takes it: desks, content, then wait
// area. Every visitor served at a desk frees room that is filled backwards, from the content first
// and the wait area next. The wait area must be set before Init, which connects to it directly.
void WaitAreaQueueRoom::Init(RoomState& state) {
    BindStages(state, true);
    Hold(Entrance()->VisitorLeft().Connect(this, &WaitAreaQueueRoom::OnEntranceVisitorLeft));
    Hold(ServiceGroup()->VisitorLeft().Connect(this, &WaitAreaQueueRoom::OnServiceVisitorLeft));
    Hold(Content()->VisitorLeft().Connect(this, &WaitAreaQueueRoom::OnContentVisitorLeft));
    Hold(_waitArea->VisitorLeft.Connect(this, &WaitAreaQueueRoom::OnWaitAreaVisitorLeft));
    // Set once and not recomputed here, as admission depends on the wait area instead of this
    // flag.
    SetIsBusy(false);
}

bool WaitAreaQueueRoom::TryAddVisitor(Visitor* visitor) {
    if (!IsOpen() || _waitArea->IsFull()) return false;
    Entrance()->TryAddVisitor(visitor);
    return true;
}

int WaitAreaQueueRoom::GetFreePlacesCount() {
    if (!IsOpen()) return 0;
    // Wait area places are not counted, so this can be 0 while TryAddVisitor still admits.
    return ServiceGroup()->GetFreePlacesCount() + Content()->GetFreePlacesCount() - EntranceCount();
}

int WaitAreaQueueRoom::VisitorCount() const {
    return EntranceCount() + ServiceGroup()->VisitorCount() + Content()->VisitorCount() + _waitArea->VisitorCount();
}

bool WaitAreaQueueRoom::DesksHaveRoom() {
    return ServiceGroup()->GetFreePlacesCount() > 0;
}

// The wait area always takes whom the desks and the content cannot.
void WaitAreaQueueRoom::OnEntranceVisitorLeft(Visitor* visitor) {
    if (!ServiceGroup()->TryAddVisitor(visitor) && !Content()->TryAddVisitor(visitor)) _waitArea->AddVisitor(visitor);
    _visitorTakenAway.Raise(visitor);
}

void WaitAreaQueueRoom::OnWaitAreaVisitorLeft(Visitor* visitor) {
    FromWaitArea(visitor);
}

void WaitAreaQueueRoom::OnContentVisitorLeft(Visitor* visitor) {
    FromContent(visitor);
}

void WaitAreaQueueRoom::OnServiceVisitorLeft(Visitor* visitor) {
    // The leaving visitor is reported before a successor is looked for.
    _visitorLeft.Raise(visitor);
    if (!DesksHaveRoom()) return;
    Visitor* next = nullptr;
    // The content goes first, as its visitors are ahead of those in the wait area. With one
    // visitor in each, the content's goes to the desk and FromContent then moves the waiting one
    // into the content.
    if (Content()->TryGetVisitor(next)) {
        FromContent(next);
    } else if (_waitArea->TryGetVisitor(next)) {
        FromWaitArea(next);
    }
}

void WaitAreaQueueRoom::FromContent(Visitor* visitor) {
    if (!ServiceGroup()->TryAddVisitor(visitor)) _visitorDeniedEntry.Raise(visitor);
    Visitor* waiting = nullptr;
    // Runs whether or not a desk took the visitor, because its content place has been given up
    // either way.
    if (!_waitArea->TryGetVisitor(waiting)) return;
    if (!Content()->TryAddVisitor(waiting)) _visitorDeniedEntry.Raise(waiting);
}

void WaitAreaQueueRoom::FromWaitArea(Visitor* visitor) {
    // The content is the fallback when the desks refuse; a visitor refused by both is handed back,
    // not returned to the wait area.
    if (ServiceGroup()->TryAddVisitor(visitor) || Content()->TryAddVisitor(visitor)) return;
    _visitorDeniedEntry.Raise(visitor);
}

}  // namespace Game::GameWorld::Rooms
