// Sequences with a purpose of their own: each is skipped as a whole once its goal is reached, and the two
// purchase sequences make sure the player can pay before their steps run.
#pragma once

#include "Game/Tutorial/Common/ContentType.h"
#include "Game/Tutorial/SequenceTutorial.h"
#include "Kelbo/Common/Currency/ICurrency.h"
#include "Kelbo/UI/Windows/Window.h"
#include "engine/Core/Ref.h"

namespace Game::GameWorld::Rooms::Common {
class Room;
}

namespace Game::Tutorial::Sequences {

using Common::ContentType;

// Buying a departure point: completed once the point is open.
class BuyDeptPoint : public SequenceTutorial {
public:
    void SetDeptPointId(int id) { _deptPointId = id; }
    int DeptPointId() const { return _deptPointId; }

    void Init(Game::Core::GameInfo* gameInfo) override;
    // Tops the money up against the point's opening price, then runs the steps.
    void StartTutorial() override;
    bool IsCompleted() override;

private:
    int _deptPointId = 0;
    Kelbo::Common::Currency::ICurrency<double>* _money = nullptr;
};

// Buying a room: completed once the room is open or building.
class BuyRoom : public SequenceTutorial {
public:
    void SetRoom(Game::GameWorld::Rooms::Common::Room* room) { _room = room; }
    Game::GameWorld::Rooms::Common::Room* Room() const { return _room.Get(); }

    void Init(Game::Core::GameInfo* gameInfo) override;
    // Tops the money up against the price the room opening window charges for a closed room (its opening price),
    // or the improvement's next level once it is open.
    void StartTutorial() override;
    bool IsCompleted() override;

private:
    Engine::Ref<Game::GameWorld::Rooms::Common::Room> _room;
    Kelbo::Common::Currency::ICurrency<double>* _money = nullptr;
};

// Buying one service place or content item of a room: completed once it is open.
class BuyRoomContent : public SequenceTutorial {
public:
    void SetRoom(Game::GameWorld::Rooms::Common::Room* room) { _room = room; }
    void SetContentType(ContentType type) { _contentType = type; }
    void SetContentTargetId(int id) { _contentTargetId = id; }
    Game::GameWorld::Rooms::Common::Room* Room() const { return _room.Get(); }
    ContentType Type() const { return _contentType; }
    int ContentTargetId() const { return _contentTargetId; }

    bool IsCompleted() override;

private:
    Engine::Ref<Game::GameWorld::Rooms::Common::Room> _room;
    ContentType _contentType = ContentType::ServicePlace;
    int _contentTargetId = 1;
};

// Opening a room's window to buy something there: completed once the item is bought or the window is showing.
class OpenRoomWindow : public SequenceTutorial {
public:
    void SetWindow(Kelbo::UI::Windows::Window* window) { _window = window; }
    void SetRoom(Game::GameWorld::Rooms::Common::Room* room) { _room = room; }
    void SetContentType(ContentType type) { _contentType = type; }
    void SetContentTargetId(int id) { _contentTargetId = id; }
    Game::GameWorld::Rooms::Common::Room* Room() const { return _room.Get(); }
    ContentType Type() const { return _contentType; }
    int ContentTargetId() const { return _contentTargetId; }
    Kelbo::UI::Windows::Window* Window() const { return _window.Get(); }

    bool IsCompleted() override;

private:
    Engine::Ref<Kelbo::UI::Windows::Window> _window;
    Engine::Ref<Game::GameWorld::Rooms::Common::Room> _room;
    ContentType _contentType = ContentType::ServicePlace;
    int _contentTargetId = 1;
};

}  // namespace Game::Tutorial::Sequences
