// Base of the room kinds: a scene room bound by id to its RoomState, with its stages (entrance, desks, content)
// set in the scene. Each kind wires the stages in its own order and decides how its busy flag is computed.
#pragma once

#include <vector>

#include "Game/GameWorld/Rooms/Common/IRoom.h"
#include "Game/GameWorld/Rooms/Common/RoomImprovement.h"
#include "engine/Core/Component.h"
#include "engine/Core/Event.h"

namespace Game::Core::World::Rooms {
class RoomState;
}
namespace Game::GameWorld::Service {
class ServiceGroup;
}
namespace Game::GameWorld::Rooms::Content {
class RoomContent;
}
namespace Game::Interaction::Gathering::Common {
class GatheringPlace;
}

namespace Game::GameWorld::Rooms::Common {

class Room : public Engine::Component, public virtual IRoom {
public:
    using RoomState = Game::Core::World::Rooms::RoomState;
    using Visitor = Game::Visitors::Common::Visitor;

    ~Room() override;

    int Id() const override { return _id; }
    Game::Delegates::VisitorSink& VisitorLeft() override { return _visitorLeft; }
    Game::Delegates::VisitorSink& VisitorTakenAway() override { return _visitorTakenAway; }
    Game::Delegates::VisitorSink& VisitorDeniedEntry() override { return _visitorDeniedEntry; }
    Engine::Sink<bool>& BusyChanged() override { return _busyChanged; }
    bool IsBusy() const override { return _isBusy; }
    // The bound state's open flag; false before Init.
    virtual bool IsOpen() const;

    // Scene data.
    RoomImprovement* Improvement() const { return _improvement; }
    Game::GameWorld::Service::ServiceGroup* ServiceGroup() const { return _serviceGroup; }
    Game::GameWorld::Rooms::Content::RoomContent* Content() const { return _content; }
    Game::Interaction::Gathering::Common::GatheringPlace* Entrance() const { return _entrance; }
    void SetId(int id) { _id = id; }
    void SetImprovement(RoomImprovement* improvement) { _improvement = improvement; }
    void SetServiceGroup(Game::GameWorld::Service::ServiceGroup* group) { _serviceGroup = group; }
    void SetContent(Game::GameWorld::Rooms::Content::RoomContent* content) { _content = content; }
    void SetEntrance(Game::Interaction::Gathering::Common::GatheringPlace* entrance) { _entrance = entrance; }

    // The bound state; null before Init.
    RoomState* State() const { return _state; }
    void SetState(RoomState* state) { _state = state; }
    // Visitors at the entrance and inside.
    virtual int VisitorCount() const = 0;
    // Binds the room and its stages to the state of the room's id; called once at world start-up.
    virtual void Init(RoomState& state) = 0;
    bool TryAddVisitor(Visitor* visitor) override = 0;
    // 0 while closed, else the free places of the admitting stages minus the visitors at the entrance.
    virtual int GetFreePlacesCount() = 0;
    // Whether the kind binds desks: a kind without them leaves ServiceGroup unused.
    virtual bool HasServiceGroup() const { return false; }

    void OnDestroy() override;

protected:
    // Stores the flag; BusyChanged only on a change.
    void SetIsBusy(bool isBusy);
    // Binds the improvement, then the desks (for kinds that have them), then the content.
    void BindStages(RoomState& state, bool withServiceGroup);
    // The room's id goes into the visitor's list of rooms used on this walk.
    void MarkVisited(Visitor* visitor) const;
    int EntranceCount() const;
    // Subscriptions held for the life of the room.
    void Hold(Engine::Connection connection) { _connections.push_back(std::move(connection)); }

    Game::Delegates::VisitorLeft _visitorLeft;
    Game::Delegates::VisitorTakenAway _visitorTakenAway;
    Game::Delegates::VisitorDeniedEntry _visitorDeniedEntry;
    int _id = 0;

private:
    void DisconnectAll();

    Engine::Event<bool> _busyChanged;
    bool _isBusy = false;
    RoomState* _state = nullptr;
    RoomImprovement* _improvement = nullptr;
    Game::GameWorld::Service::ServiceGroup* _serviceGroup = nullptr;
    Game::GameWorld::Rooms::Content::RoomContent* _content = nullptr;
    Game::Interaction::Gathering::Common::GatheringPlace* _entrance = nullptr;
    std::vector<Engine::Connection> _connections;
};

}  // namespace Game::GameWorld::Rooms::Common
