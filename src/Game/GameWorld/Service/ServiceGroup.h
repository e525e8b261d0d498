// A room's desks: the gathering place in front of them and the desks themselves. Admits visitors while the desks
// have free places, sends each one that reaches the front to the desk with the fewest visitors, and lets it go
// once served.
#pragma once

#include <vector>

#include "Game/Core/World/Rooms/Service/ServiceState.h"
#include "Game/GameWorld/Service/ServicePlace.h"
#include "Game/Interaction/Common/IVisitorAdditive.h"
#include "Game/Interaction/Gathering/Common/GatheringPlace.h"
#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"

namespace Game::GameWorld::Service {

class ServiceGroup : public Engine::Component, public virtual Game::Interaction::Common::IVisitorAdditive {
public:
    using Visitor = Game::Visitors::Common::Visitor;
    using ServiceState = Game::Core::World::Rooms::Service::ServiceState;
    using GatheringPlace = Game::Interaction::Gathering::Common::GatheringPlace;

    ServiceGroup() = default;
    ServiceGroup(GatheringPlace* gatheringPlace, const std::vector<ServicePlace*>& servicePlaces);

    // Relayed from every desk.
    Engine::Event<> VisitorCountValueChanged;

    // Raised only when the busy flag changes.
    Engine::Sink<bool>& BusyChanged() override { return _busyChanged; }
    bool IsBusy() const override { return _isBusy; }
    // A visitor is done with the desks: served, or passed on because no open desk would take it.
    Engine::Sink<Visitor*>& VisitorLeft() override { return _visitorLeft; }
    // Never raised.
    Engine::Sink<Visitor*>& VisitorTakenAway() override { return _visitorTakenAway; }

    // Binds the desks to the room's service, then computes the first busy flag.
    void Init(ServiceState& state);
    // While there are free places: the visitor walks to the gathering place, and true.
    bool TryAddVisitor(Visitor* visitor) override;
    // A restored visitor goes straight to a desk (the fewest visitors first); false when none takes it.
    bool TryLoadVisitor(Visitor* visitor) override;
    // Nothing takes a visitor out of the desks: std::logic_error.
    bool TryGetVisitor(Visitor*& visitor) override;

    // The desks' free places minus the visitors still on their way to the gathering place; sets the busy flag.
    int GetFreePlacesCount();
    // The first desk with that id, or null.
    ServicePlace* GetServicePlace(int id) const;
    // Visitors at the desks (not those still walking to the gathering place).
    int VisitorCount() const;
    ServiceState* State() const { return _state; }

    // The desks in list order.
    std::vector<ServicePlace*> ServicePlaces() const;
    std::vector<ServicePlace*>::const_iterator begin() const;
    std::vector<ServicePlace*>::const_iterator end() const;

    // Scene data.
    void SetGatheringPlace(GatheringPlace* gatheringPlace) { _gatheringPlace = gatheringPlace; }
    void SetServicePlaces(const std::vector<ServicePlace*>& servicePlaces);
    GatheringPlace* GetGatheringPlace() const { return _gatheringPlace.Get(); }

    void OnDestroy() override;

private:
    // The open desks in the order a visitor tries them: fewest visitors first, list order among equals. The first
    // is the desk choice itself (the first open desk, replaced only by one with strictly fewer visitors).
    std::vector<ServicePlace*> ChoiceOrder() const;
    void SetIsBusy(bool isBusy);
    void OnGatheringVisitorLeft(Visitor* visitor);
    void OnDeskVisitorLeft(Visitor* visitor);
    void OnDeskVisitorCountChanged();
    void OnClosedDeskOpenChanged(bool isOpen);

    Engine::Ref<GatheringPlace> _gatheringPlace;
    std::vector<ServicePlace*> _servicePlaces;
    std::vector<Engine::Ref<ServicePlace>> _servicePlaceRefs;
    ServiceState* _state = nullptr;
    bool _isBusy = false;
    Engine::Event<bool> _busyChanged;
    Engine::Event<Visitor*> _visitorLeft;
    Engine::Event<Visitor*> _visitorTakenAway;
    Engine::ScopedConnection<Visitor*> _gatheringVisitorLeft;
    std::vector<Engine::ScopedConnection<Visitor*>> _deskVisitorLeft;
    std::vector<Engine::ScopedConnection<>> _deskVisitorCount;
    std::vector<Engine::ScopedConnection<bool>> _deskOpenChanged;
};

}  // namespace Game::GameWorld::Service
