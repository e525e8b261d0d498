// What a room tap needs of the windows it opens, so that the room and departure selectables do not depend on
// the windows' own types (which hold the selectables in turn).
#pragma once

#include "engine/Core/Event.h"

namespace Game::Core::World::Rooms {
class RoomState;
}
namespace Game::Core::World::Departure {
class DeptPointState;
}
namespace Game::Improved {
class ImprovedState;
}

namespace Game::Selectable {

// A window that opens on one room: the room window or the room opening window.
class IRoomScreen {
public:
    virtual ~IRoomScreen() = default;
    virtual void Open(Game::Core::World::Rooms::RoomState& room) = 0;
};

// The room window's list: raises Selected with the state of the row the player picked.
class IContentSelection {
public:
    virtual ~IContentSelection() = default;
    virtual Engine::Sink<Game::Improved::ImprovedState*>& Selected() = 0;
};

// The departure points window: opens on one point and raises Selected when the player picks a point's tab.
class IDeptPointsScreen {
public:
    virtual ~IDeptPointsScreen() = default;
    virtual void Open(Game::Core::World::Departure::DeptPointState& point) = 0;
    virtual Engine::Sink<Game::Core::World::Departure::DeptPointState*>& Selected() = 0;
};

}  // namespace Game::Selectable
