// Shows a room's content while it is open and its construction site, with the opening countdown, while it is
// closed. Reads the room's state when created, so it must be created after the rooms are bound.
#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Event.h"

namespace Engine {
class GameObject;
}
namespace Kelbo::Time::Timer::UI {
class TimerDisplay;
}

namespace Game::GameWorld::Rooms {

namespace Common {
class Room;
}

class RoomOpener : public Engine::Component {
public:
    // Scene data.
    void SetRoom(Common::Room* room) { _room = room; }
    void SetTimerDisplay(Kelbo::Time::Timer::UI::TimerDisplay* display) { _timerDisplay = display; }
    void SetRoomContent(Engine::GameObject* content) { _roomContent = content; }
    void SetConstruction(Engine::GameObject* construction) { _construction = construction; }

    void Awake() override;
    void OnDestroy() override;

private:
    void OnOpenChanged(bool isOpen);
    void Show(bool isOpen);

    Common::Room* _room = nullptr;
    Kelbo::Time::Timer::UI::TimerDisplay* _timerDisplay = nullptr;
    Engine::GameObject* _roomContent = nullptr;
    Engine::GameObject* _construction = nullptr;
    Engine::ScopedConnection<bool> _openChanged;
};

}  // namespace Game::GameWorld::Rooms
