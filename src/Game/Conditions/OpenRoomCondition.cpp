// Whether the room that another room requires is open.
#include "Game/Conditions/OpenRoomCondition.h"

#include <stdexcept>
#include <string>

namespace Game::Conditions {

OpenRoomCondition::OpenRoomCondition(Game::Core::World::Rooms::RoomStateCollection& rooms) : _rooms(&rooms) {}

void OpenRoomCondition::Set(int targetRoomId) {
    // A window that binds another room without clearing first must not leave the old room followed.
    Clear();
    if (targetRoomId == -1) {
        _roomState = nullptr;
        SetIsCorrect(true);
        return;
    }
    Game::Core::World::Rooms::RoomState* room = _rooms->GetItem(targetRoomId);
    if (!room) throw std::invalid_argument("Room " + std::to_string(targetRoomId) + " is not in the configuration.");
    _roomState = room;
    SetIsCorrect(room->IsOpen());
    if (!room->IsOpen()) {
        _roomOpenChanged = room->OpenChanged().Connect(this, &OpenRoomCondition::OnRoomOpenChanged);
    }
}

void OpenRoomCondition::Clear() { _roomOpenChanged.Reset(); }

void OpenRoomCondition::OnRoomOpenChanged(bool) {
    Clear();
    SetIsCorrect(true);
}

void OpenRoomCondition::SetIsCorrect(bool isCorrect) {
    if (_isCorrect == isCorrect) return;
    _isCorrect = isCorrect;
    _correctChanged.Raise(isCorrect);
}

}  // namespace Game::Conditions
