// The interaction places of a room (seats, tables, shelves, benches) as one visitor container, with the count of
// visitors inside mirrored into the room's content state, which is saved and used to restore them.
#pragma once

#include <vector>

#include "Game/Core/World/Rooms/Content/RoomContentState.h"
#include "Game/Interaction/Common/IVisitorAdditive.h"
#include "Game/Interaction/Common/InteractionPlace.h"
#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"

namespace Game::GameWorld::Rooms::Content {

class RoomContent : public Engine::Component, public virtual Game::Interaction::Common::IVisitorAdditive {
public:
    using Visitor = Game::Visitors::Common::Visitor;
    using InteractionPlace = Game::Interaction::Common::InteractionPlace;
    using ContentState = Game::Core::World::Rooms::Content::RoomContentState;

    // Raised on every set of VisitorCount, after the content state holds the new count.
    Engine::Event<> VisitorCountValueChanged;

    // Never raised: fullness is told by IsFree and GetFreePlacesCount.
    Engine::Sink<bool>& BusyChanged() override { return _busyChanged; }
    bool IsBusy() const override { return _isBusy; }

    // The capacity changed.
    virtual Engine::Sink<>& PlaceCountValueChanged() = 0;
    // Binds every place to the content state's object of the place's id; an id the state lacks is an error of the
    // scene data (std::out_of_range).
    virtual void Init(ContentState& state) = 0;
    virtual bool IsFree() const = 0;
    virtual int GetFreePlacesCount() const = 0;

    // Visitors held, from acceptance until release or take-out; 0 at every start.
    int VisitorCount() const { return _visitorCount; }
    ContentState* State() const { return _state; }

    // Scene data.
    void SetInteractionPlaces(const std::vector<InteractionPlace*>& places);
    // In their current (shuffled) order.
    std::vector<InteractionPlace*> InteractionPlaces() const;

protected:
    // Stores the count, writes it to the content state and raises VisitorCountValueChanged.
    void SetVisitorCount(int count);
    // Inits every place with its object; the state must be stored first.
    void InitPlaces();

    std::vector<Engine::Ref<InteractionPlace>> _interactionPlaces;
    ContentState* _state = nullptr;

private:
    Engine::Event<bool> _busyChanged;
    bool _isBusy = false;
    int _visitorCount = 0;
};

}  // namespace Game::GameWorld::Rooms::Content
