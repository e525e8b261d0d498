// A room of content only.
#include "Game/GameWorld/Rooms/ContentRoom.h"

#include "Game/Core/World/Rooms/RoomState.h"
#include "Game/GameWorld/Rooms/Content/RoomContent.h"
#include "Game/Interaction/Gathering/Common/GatheringPlace.h"

namespace Game::GameWorld::Rooms {

// Moves a visitor from the entrance into the content and reports each step through events.
// TryAddVisitor puts the visitor at the entrance; when the entrance lets it go, the content is
// asked, and the room raises either taken away or denied entry. Whoever leaves the content leaves
// the room. Changes in entrance count, content count or place count recompute the busy flag that
// TryAddVisitor reads.
void ContentRoom::Init(RoomState& state) {
    BindStages(state, false);
    Hold(Entrance()->VisitorLeft().Connect(this, &ContentRoom::OnEntranceVisitorLeft));
    Hold(Entrance()->VisitorCountValueChanged().Connect(this, &ContentRoom::UpdateBusy));
    Hold(Content()->VisitorLeft().Connect(this, &ContentRoom::OnContentVisitorLeft));
    Hold(Content()->VisitorCountValueChanged.Connect(this, &ContentRoom::UpdateBusy));
    Hold(Content()->PlaceCountValueChanged().Connect(this, &ContentRoom::UpdateBusy));
    UpdateBusy();
}

bool ContentRoom::TryAddVisitor(Visitor* visitor) {
    // The busy flag compares counts only, while IsFree may also want a place that is open and free
    // right now, so both must agree.
    if (IsBusy() || !Content()->IsFree()) return false;
    Entrance()->TryAddVisitor(visitor);
    return true;
}

int ContentRoom::GetFreePlacesCount() {
    if (!IsOpen()) return 0;
    return Content()->GetFreePlacesCount() - EntranceCount();
}

int ContentRoom::VisitorCount() const {
    return EntranceCount() + Content()->VisitorCount();
}

void ContentRoom::UpdateBusy() {
    // Visitors still at the entrance already claim a place: 3 free places with 2 at the entrance
    // leave 1, and a third visitor makes the room busy.
    SetIsBusy(Content()->GetFreePlacesCount() - EntranceCount() <= 0);
}

void ContentRoom::OnEntranceVisitorLeft(Visitor* visitor) {
    if (!Content()->TryAddVisitor(visitor)) {
        _visitorDeniedEntry.Raise(visitor);
        return;
    }
    MarkVisited(visitor);
    _visitorTakenAway.Raise(visitor);
}

void ContentRoom::OnContentVisitorLeft(Visitor* visitor) {
    _visitorLeft.Raise(visitor);
}

}  // namespace Game::GameWorld::Rooms
