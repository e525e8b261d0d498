// Whether the room that another room requires is open.
#pragma once

#include "Game/Core/World/Rooms/RoomStateCollection.h"
#include "Kelbo/Common/ICondition.h"
#include "engine/Core/Event.h"

namespace Game::Conditions {

class OpenRoomCondition : public virtual Kelbo::Common::ICondition {
public:
    // The rooms of the business; they must outlive the condition.
    explicit OpenRoomCondition(Game::Core::World::Rooms::RoomStateCollection& rooms);
    OpenRoomCondition(const OpenRoomCondition&) = delete;
    OpenRoomCondition& operator=(const OpenRoomCondition&) = delete;

    Engine::Sink<bool>& CorrectChanged() override { return _correctChanged; }
    bool IsCorrect() const override { return _isCorrect; }
    // Does nothing.
    void SetActive(bool) override {}

    // The bound room, or null.
    Game::Core::World::Rooms::RoomState* RoomState() const { return _roomState; }
    // -1 holds at once; otherwise holds while that room is open, and turns true the moment it opens.
    // An id that is not a room throws std::invalid_argument.
    void Set(int targetRoomId);
    // Stops following a bound room that is still closed.
    void Clear();

private:
    void OnRoomOpenChanged(bool isOpen);
    void SetIsCorrect(bool isCorrect);

    Engine::Event<bool> _correctChanged;
    bool _isCorrect = false;
    Game::Core::World::Rooms::RoomStateCollection* _rooms = nullptr;
    Game::Core::World::Rooms::RoomState* _roomState = nullptr;
    Engine::ScopedConnection<bool> _roomOpenChanged;  // held only while the bound room is closed
};

}  // namespace Game::Conditions
