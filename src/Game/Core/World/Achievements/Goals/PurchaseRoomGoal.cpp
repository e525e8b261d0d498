// Achievement goal: a room is open.
#include "Game/Core/World/Achievements/Goals/PurchaseRoomGoal.h"

#include "Game/Core/World/Missions/Goals/GoalText.h"
#include "Game/Core/World/Rooms/RoomStateCollection.h"

namespace Game::Core::World::Achievements::Goals {

namespace {

std::string RoomNameKey(const Rooms::RoomState* room) {
    return room ? room->Config().Name : std::string();
}

}  // namespace

PurchaseRoomGoal::PurchaseRoomGoal(const Data::AchievementConfig& config, Rooms::RoomStateCollection& rooms)
    : _roomState(rooms.GetItem(config.AchievementTarget)), _config(config), _roomKeyValue(RoomNameKey(_roomState)) {
    _keyValue.SetKey(_config.Description);
    if (!_roomState) return;
    _isCompleted = _roomState->IsOpen();
    if (_isCompleted) return;
    _openChanged = _roomState->OpenChanged().Connect(this, &PurchaseRoomGoal::OnOpenChanged);
}

void PurchaseRoomGoal::OnOpenChanged(bool isOpen) {
    if (!isOpen) return;
    _openChanged.Reset();
    if (_isCompleted) return;
    _isCompleted = true;
    _completed.Raise();
}

// Looked up when asked, like the mission goals' texts: the state may be built before the scene's localization,
// and a text bound then would stay empty.
std::string PurchaseRoomGoal::GetDescription() {
    if (_roomKeyValue.IsBound()) {
        _keyValue.SetValue(_roomKeyValue.Value());
        return _keyValue.Value();
    }
    return Missions::Goals::GoalText::Format(_config.Description, {Missions::Goals::GoalText::RoomName(_roomState)});
}

}  // namespace Game::Core::World::Achievements::Goals
