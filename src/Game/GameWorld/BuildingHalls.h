// Routes visitors through the halls: to rooms they have not used yet on this walk, after two rooms to a waiting
// room, and hands back whom no hall can take.
#pragma once

#include <vector>

#include "Game/Delegates/VisitorDelegates.h"
#include "engine/Core/Component.h"
#include "engine/Core/Event.h"

namespace Game::GameWorld {

class BuildingHall;

class BuildingHalls : public Engine::Component {
public:
    using Visitor = Game::Visitors::Common::Visitor;

    // No room and no waiting room of any hall can take the visitor.
    Game::Delegates::VisitorDeniedEntry VisitorDeniedEntry;

    // Scene data; may not be empty.
    void SetHalls(std::vector<BuildingHall*> halls) { _halls = std::move(halls); }
    const std::vector<BuildingHall*>& Halls() const { return _halls; }

    // Routes the visitor as if it had just left a room of a random hall; always true.
    bool TryAddVisitor(Visitor* visitor);

    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Route(Visitor* visitor, BuildingHall* hall);
    // Every hall's waiting room in the current order of the halls; denied when none takes the visitor.
    void ToWaitingRooms(Visitor* visitor);
    void OnHallVisitorLeft(BuildingHall* hall, Visitor* visitor);
    void OnDeniedEntryRoom(Visitor* visitor);
    void OnDeniedEntryHall(Visitor* visitor);
    void Unsubscribe();

    std::vector<BuildingHall*> _halls;
    std::vector<Engine::Connection> _connections;
};

}  // namespace Game::GameWorld
