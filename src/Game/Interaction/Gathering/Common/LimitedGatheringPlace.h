// A gathering place with one target point: every visitor walks there and is released on arrival; visitors on
// their way can be taken back out, the last added first.
#pragma once

#include <vector>

#include "Game/Interaction/Gathering/Common/GatheringPlace.h"
#include "Game/Interaction/Gathering/VisitorAppointmentGroup.h"

namespace Engine {
class Transform;
}

namespace Game::Interaction::Gathering::Common {

class LimitedGatheringPlace : public GatheringPlace {
public:
    Game::Delegates::VisitorSink& VisitorLeft() override { return _visitorLeft; }
    Game::Delegates::VisitorSink& VisitorTakenAway() override { return _visitorTakenAway; }
    Engine::Sink<>& VisitorCountValueChanged() override { return _visitorCountValueChanged; }
    int VisitorCount() const override { return _visitorAppointmentGroup.VisitorCount(); }

    // Always true.
    bool TryAddVisitor(Game::Visitors::Common::Visitor* visitor) override;
    bool TryGetVisitor(Game::Visitors::Common::Visitor*& visitor) override;
    std::vector<Game::Visitors::Common::Visitor*> GetVisitors() override;

    // Scene data: where visitors walk to.
    void SetTargetPoint(Engine::Transform* point) { _targetPoint = point; }
    Engine::Transform* TargetPoint() const { return _targetPoint; }

    void OnEnable() override;
    void OnDisable() override;

protected:
    void SetVisitorCount(int /*count*/) override {}
    // A visitor has reached the target (or come close enough): VisitorLeft, then VisitorCountValueChanged.
    virtual void OnGroupVisitorLeft(Game::Visitors::Common::Visitor* visitor);

    Gathering::VisitorAppointmentGroup& AppointmentGroup() { return _visitorAppointmentGroup; }

    Game::Delegates::VisitorLeft _visitorLeft;
    Game::Delegates::VisitorTakenAway _visitorTakenAway;
    Engine::Event<> _visitorCountValueChanged;

private:
    Engine::Transform* _targetPoint = nullptr;
    Gathering::VisitorAppointmentGroup _visitorAppointmentGroup;
    Engine::ScopedConnection<Game::Visitors::Common::Visitor*> _groupVisitorLeft;
};

}  // namespace Game::Interaction::Gathering::Common
