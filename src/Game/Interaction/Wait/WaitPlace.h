// A set of fixed spots where visitors stand until their owner takes them out (the boarding platform of a
// route): each visitor takes a random free spot. Never busy.
#pragma once

#include <memory>
#include <vector>

#include "Game/Interaction/Common/IVisitorAdditive.h"
#include "Kelbo/Common/Occupied/OccupiedGroupArray.h"
#include "Kelbo/Common/Values/DoubleValue.h"
#include "engine/Core/Component.h"
#include "engine/Core/Event.h"

namespace Game::Interaction::Wait {

class WaitPoint;

class WaitPlace : public Engine::Component, public virtual Game::Interaction::Common::IVisitorAdditive {
public:
    WaitPlace();
    ~WaitPlace() override;

    Game::Delegates::VisitorSink& VisitorLeft() override { return _visitorLeft; }
    Game::Delegates::VisitorSink& VisitorTakenAway() override { return _visitorTakenAway; }
    Engine::Sink<bool>& BusyChanged() override { return _busyChanged; }
    bool IsBusy() const override { return false; }

    // A random free spot takes the visitor; false when every spot is taken.
    bool TryAddVisitor(Game::Visitors::Common::Visitor* visitor) override;
    bool TryLoadVisitor(Game::Visitors::Common::Visitor* visitor) override;
    // The visitor of the first taken spot in order.
    bool TryGetVisitor(Game::Visitors::Common::Visitor*& visitor) override;
    // Takes every visitor out, spot after spot in order, leaving all spots free.
    std::vector<Game::Visitors::Common::Visitor*> GetVisitors();

    // Scene data.
    void SetPoints(std::vector<WaitPoint*> points) { _points = std::move(points); }
    const std::vector<WaitPoint*>& Points() const { return _points; }

    void Awake() override;

private:
    void OnPointVisitorLeft(Game::Visitors::Common::Visitor* visitor);

    std::vector<WaitPoint*> _points;
    Game::Delegates::VisitorLeft _visitorLeft;
    Game::Delegates::VisitorTakenAway _visitorTakenAway;
    Engine::Event<bool> _busyChanged;
    std::unique_ptr<Kelbo::Common::Occupied::OccupiedGroupArray<WaitPoint>> _occupiedGroupArray;
    // Wait points have no timed visit: every one is given a time of 0.
    Kelbo::Common::Values::DoubleValue _interactTime{0.0};
    std::vector<Engine::ScopedConnection<Game::Visitors::Common::Visitor*>> _pointVisitorLeft;
};

}  // namespace Game::Interaction::Wait
