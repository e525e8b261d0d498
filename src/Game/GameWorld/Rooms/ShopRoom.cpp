// Shop: browse first, then pay.
#include "Game/GameWorld/Rooms/ShopRoom.h"

#include "Game/Core/World/Rooms/RoomState.h"
#include "Game/GameWorld/Rooms/Content/RoomContent.h"
#include "Game/GameWorld/Service/ServiceGroup.h"
#include "Game/Interaction/Gathering/Common/GatheringPlace.h"

namespace Game::GameWorld::Rooms {

// Takes visitors through the entrance, the content and then the desks. The busy flag and the free
// places depend on the content and the entrance only, so full desks do not stop admission. A
// visitor is marked as visited once the content accepts it, before any desk is involved.
void ShopRoom::Init(RoomState& state) {
    BindStages(state, true);
    Hold(Entrance()->VisitorLeft().Connect(this, &ShopRoom::OnEntranceVisitorLeft));
    Hold(Entrance()->VisitorCountValueChanged().Connect(this, &ShopRoom::UpdateBusy));
    Hold(Content()->VisitorLeft().Connect(this, &ShopRoom::OnContentVisitorLeft));
    Hold(Content()->VisitorCountValueChanged.Connect(this, &ShopRoom::UpdateBusy));
    Hold(Content()->PlaceCountValueChanged().Connect(this, &ShopRoom::UpdateBusy));
    // The desk count is not connected to UpdateBusy because the flag does not use it.
    Hold(ServiceGroup()->VisitorLeft().Connect(this, &ShopRoom::OnServiceVisitorLeft));
    UpdateBusy();
}

bool ShopRoom::TryAddVisitor(Visitor* visitor) {
    if (IsBusy()) return false;
    Entrance()->TryAddVisitor(visitor);
    return true;
}

int ShopRoom::GetFreePlacesCount() {
    if (!IsOpen()) return 0;
    // With 4 free content places, 1 visitor at the entrance and 3 at the desks, the result is 3.
    return Content()->GetFreePlacesCount() - EntranceCount();
}

int ShopRoom::VisitorCount() const {
    // Unlike the free places, this total includes those at the desks, as they are still in the
    // room.
    return EntranceCount() + ServiceGroup()->VisitorCount() + Content()->VisitorCount();
}

void ShopRoom::UpdateBusy() {
    SetIsBusy(Content()->GetFreePlacesCount() - EntranceCount() <= 0);
}

void ShopRoom::OnEntranceVisitorLeft(Visitor* visitor) {
    if (!Content()->TryAddVisitor(visitor)) {
        _visitorDeniedEntry.Raise(visitor);
        return;
    }
    MarkVisited(visitor);
    // Taken away means the content accepted the visitor; VisitorLeft follows later, from the desks
    // or straight from the content.
    _visitorTakenAway.Raise(visitor);
}

// Desks that cannot take the visitor let it leave without paying.
void ShopRoom::OnContentVisitorLeft(Visitor* visitor) {
    if (!ServiceGroup()->TryAddVisitor(visitor)) _visitorLeft.Raise(visitor);
}

void ShopRoom::OnServiceVisitorLeft(Visitor* visitor) {
    _visitorLeft.Raise(visitor);
}

}  // namespace Game::GameWorld::Rooms
