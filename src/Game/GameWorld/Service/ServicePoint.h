// One point of a desk: where one visitor at a time (or one queue) is served. Bound to its point state by id.
#pragma once

#include "Game/Core/World/Rooms/Service/ServicePointState.h"
#include "Game/Visitors/Common/Visitor.h"
#include "Kelbo/Common/IBusy.h"
#include "engine/Core/Component.h"
#include "engine/Core/Event.h"

namespace Game::GameWorld::Service {

class ServicePoint : public Engine::Component, public virtual Kelbo::Common::IBusy {
public:
    using Visitor = Game::Visitors::Common::Visitor;
    using PointState = Game::Core::World::Rooms::Service::ServicePointState;

    // Raised on every set of VisitorCount, after the point state holds the new count.
    Engine::Event<> VisitorCountValueChanged;
    // Raised at the end of Init: companions made before the room was bound wait for it.
    Engine::Event<> Bound;

    Engine::Sink<bool>& BusyChanged() override { return _busyChanged; }
    bool IsBusy() const override { return _isBusy; }
    // A visitor is done with the point.
    virtual Engine::Sink<Visitor*>& VisitorLeft() = 0;

    virtual void Init(PointState& state) = 0;
    virtual int GetFreePlacesCount() const = 0;
    virtual bool TryAddVisitor(Visitor* visitor) = 0;
    virtual bool TryLoadVisitor(Visitor* visitor) = 0;

    // Scene data: the id of the point's state, numbered 1.. across the whole room.
    int Id() const { return _id; }
    void SetId(int id) { _id = id; }
    int VisitorCount() const { return _visitorCount; }
    // Null until Init.
    PointState* ServicePointState() const { return _servicePointState; }

protected:
    void Bind(PointState& state) { _servicePointState = &state; }
    // The last step of every Init.
    void RaiseBound() { Bound.Raise(); }
    bool IsStateOpen() const { return _servicePointState != nullptr && _servicePointState->IsOpen(); }
    // Stores the count, writes it to the point state (saved and used to restore visitors) and raises the event.
    void SetVisitorCount(int count);
    // Raises BusyChanged only on a change.
    void SetIsBusy(bool isBusy);

    int _id = 0;

private:
    Engine::Event<bool> _busyChanged;
    bool _isBusy = false;
    int _visitorCount = 0;
    PointState* _servicePointState = nullptr;
};

}  // namespace Game::GameWorld::Service
