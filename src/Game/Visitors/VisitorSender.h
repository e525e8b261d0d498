// Releases new visitors onto the street's spawn ways at a rate that follows the service flow of one room: that
// flow raised by 30 %, kept between 20 and 200 visitors a minute. Reads the room's state when created, so it must
// be created after the rooms are bound; until then the rate is the minimum.
#pragma once

#include "Kelbo/Common/Values/DoubleValue.h"
#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Core/Routine.h"

namespace Game::GameWorld::Rooms::Common {
class Room;
}
namespace Game::Ways {
class AdvancedWayGroup;
}

namespace Game::Visitors {

namespace Common {
class Visitor;
}
class VisitorCreator;

class VisitorSender : public Engine::Component {
public:
    static constexpr double MinFlow = 20.0;
    static constexpr double MaxFlow = 200.0;
    static constexpr double FlowFactor = 1.3;

    // Scene data.
    void SetFlowRoom(Game::GameWorld::Rooms::Common::Room* room) { _flowRoom = room; }
    void SetWayGroup(Game::Ways::AdvancedWayGroup* group) { _wayGroup = group; }
    void SetVisitorCreator(VisitorCreator* creator) { _visitorCreator = creator; }

    // Visitors a minute.
    Kelbo::Common::Values::IValue<double>& Flow() { return _flow; }
    // Seconds between two visitors at the current flow, in single precision.
    float GetPauseTime() const;
    // A random visitor onto a random spawn way.
    virtual void SendVisitor();
    // A random visitor at the parent's position.
    Common::Visitor* GetVisitor();

    void Awake() override;

private:
    void ApplyRoomFlow(double roomFlow);
    Engine::Routine Sending();

    // Summed in single precision; the wait itself is 0.15 s of game time.
    static constexpr float _tick = 0.15f;
    static constexpr double _tickSeconds = 0.15;

    Game::GameWorld::Rooms::Common::Room* _flowRoom = nullptr;
    Game::Ways::AdvancedWayGroup* _wayGroup = nullptr;
    VisitorCreator* _visitorCreator = nullptr;
    Kelbo::Common::Values::DoubleValue _flow{MinFlow};
    Kelbo::Common::Values::IValue<double>* _roomFlow = nullptr;
    Engine::ScopedConnection<double> _roomFlowChanged;
    Engine::RoutineHandle _sending;
};

}  // namespace Game::Visitors
