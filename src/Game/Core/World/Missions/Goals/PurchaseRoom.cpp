// Goal: open a room.
#include "Game/Core/World/Missions/Goals/PurchaseRoom.h"

#include "Game/Core/World/Missions/Goals/GoalText.h"
#include "Game/Core/World/Rooms/RoomStateCollection.h"

namespace Game::Core::World::Missions::Goals {

// Waits for one room to open and then jumps from 0 to 1. A missing room leaves the goal at 0 of 1
// with no subscription.
PurchaseRoom::PurchaseRoom(const Data::MissionConfig& config, const MissionContext& context)
    : Goal(1.0, 0.0), _config(config) {
    if (context.Rooms) _roomState = context.Rooms->GetItem(config.RoomId);
    if (!_roomState) return;
    _openChanged = _roomState->OpenChanged().Connect(this, &PurchaseRoom::OnOpenChanged);
    // Must follow the connect: for a room already open this call drops the connection again, and
    // in the other order it would stay.
    OnOpenChanged(_roomState->IsOpen());
}

void PurchaseRoom::OnOpenChanged(bool isOpen) {
    if (!isOpen) return;
    // Dropped before the progress is raised, so an open event caused by a listener cannot come
    // back in here.
    _openChanged.Reset();
    SetProgress(1.0);
}

std::string PurchaseRoom::GetDescription() const {
    return GoalText::Format(_config.Description, {GoalText::RoomName(_roomState)});
}

std::string PurchaseRoom::ProgressToString() const { return GoalText::Fraction(Progress(), TargetProgress()); }

}  // namespace Game::Core::World::Missions::Goals
