// Rebuilds the crowd of a saved game once the world scene is initialised: refills service points and room
// contents with as many fresh visitors as were saved there, then scatters a few visitors on the street.
#pragma once

#include <vector>

#include "engine/Core/Component.h"

namespace Engine {
class GameObject;
}
namespace Game::Core::World::Rooms {
class RoomState;
namespace Content {
class RoomContentState;
}
namespace Service {
class ServicePlaceState;
}
}  // namespace Game::Core::World::Rooms
namespace Game::GameWorld {
class TotalRooms;
namespace Rooms::Common {
class Room;
}
namespace Rooms::Content {
class RoomContent;
}
namespace Service {
class ServicePlace;
}
}  // namespace Game::GameWorld
namespace Game::Ways {
class SinglePointWay;
}

namespace Game::Visitors {

namespace Common {
class Visitor;
}
class VisitorCreator;
class VisitorSender;

class VisitorLoader : public Engine::Component {
public:
    // A flow at which every street start point gets a visitor.
    static constexpr float FullStreetFlow = 130.0f;

    // Scene data.
    void SetVisitorCreator(VisitorCreator* creator) { _visitorCreator = creator; }
    void SetVisitorSender(VisitorSender* sender) { _visitorSender = sender; }
    void SetTotalRooms(Game::GameWorld::TotalRooms* rooms) { _totalRooms = rooms; }
    void SetParentPoints(Engine::GameObject* parent) { _parentPoints = parent; }
    void SetPoints(std::vector<Game::Ways::SinglePointWay*> points) { _points = std::move(points); }

    // Once, when the scene is initialised. Saved counts are set to 0 first and rebuilt as visitors are placed;
    // loading a place stops at its first refusal, so an edited or stale save can neither hang nor abort it.
    void Load();
    // A random visitor at the creator's parent.
    Common::Visitor* GetVisitor();

private:
    void LoadRoom(Game::GameWorld::Rooms::Common::Room& room);
    void ServicePlaceLoad(Game::Core::World::Rooms::Service::ServicePlaceState& placeState,
                          Game::GameWorld::Service::ServicePlace* place, int roomId);
    void ContentLoad(Game::Core::World::Rooms::Content::RoomContentState& contentState,
                     Game::GameWorld::Rooms::Content::RoomContent* content, int roomId);
    void LoadStartVisitors();

    VisitorCreator* _visitorCreator = nullptr;
    VisitorSender* _visitorSender = nullptr;
    Game::GameWorld::TotalRooms* _totalRooms = nullptr;
    Engine::GameObject* _parentPoints = nullptr;
    std::vector<Game::Ways::SinglePointWay*> _points;
};

}  // namespace Game::Visitors
