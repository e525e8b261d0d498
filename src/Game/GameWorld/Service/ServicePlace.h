// A desk: an improvable object of the room's service, bound to its place state by id, with its service points.
#pragma once

#include <vector>

#include "Game/Core/World/Rooms/Service/ServicePlaceState.h"
#include "Game/Core/World/Rooms/Service/ServiceState.h"
#include "Game/GameWorld/Service/ServicePoint.h"
#include "Game/Improved/ImprovedStateIncludable.h"
#include "Kelbo/Common/IOpenable.h"
#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"

namespace Game::GameWorld::Service {

class ServicePlace : public Game::Improved::ImprovedStateIncludable, public virtual Kelbo::Common::IOpenable<> {
public:
    using Visitor = Game::Visitors::Common::Visitor;
    using ServiceState = Game::Core::World::Rooms::Service::ServiceState;
    using PlaceState = Game::Core::World::Rooms::Service::ServicePlaceState;

    ServicePlace() = default;
    ServicePlace(int id, const std::vector<ServicePoint*>& points);

    // Relayed from every point.
    Engine::Event<Visitor*> VisitorLeft;
    // Raised whenever one of the points raises its own.
    Engine::Event<> VisitorCountValueChanged;

    int Id() const override { return _id; }
    Game::Improved::ImprovedState* ImprovedState() const override { return _improvedState; }
    void SetImprovedState(Game::Improved::ImprovedState* state) override { _improvedState = state; }

    // Relayed from the bound place state.
    Engine::Sink<bool>& OpenChanged() override { return _openChanged; }
    bool IsOpen() const override { return _improvedState != nullptr && _improvedState->IsOpen(); }

    // Binds the desk to the place state of its id and each point to the point state of the point's id; an id the
    // room's service does not have is an error of the scene data (std::out_of_range).
    void Init(ServiceState& serviceState);
    // Shuffles the points in place and gives the visitor to the first that takes it.
    bool TryAddVisitor(Visitor* visitor);
    bool TryLoadVisitor(Visitor* visitor);
    int GetFreePlacesCount() const;
    int VisitorCount() const;
    // The first point with that id; none is an error (std::out_of_range).
    ServicePoint& GetPointById(int id) const;

    // Scene data.
    void SetId(int id) { _id = id; }
    void SetPoints(const std::vector<ServicePoint*>& points);
    // In their current (shuffled) order.
    std::vector<ServicePoint*> Points() const;

    void OnDestroy() override;

private:
    void OnPointVisitorLeft(Visitor* visitor);
    void OnPointVisitorCountChanged();
    void OnStateOpenChanged(bool isOpen);

    int _id = 0;
    std::vector<Engine::Ref<ServicePoint>> _points;
    Game::Improved::ImprovedState* _improvedState = nullptr;
    Engine::Event<bool> _openChanged;
    Engine::ScopedConnection<bool> _stateOpenChanged;
    std::vector<Engine::ScopedConnection<Visitor*>> _pointVisitorLeft;
    std::vector<Engine::ScopedConnection<>> _pointVisitorCount;
};

}  // namespace Game::GameWorld::Service
