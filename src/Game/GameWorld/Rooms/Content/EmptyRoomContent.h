// The content of a room that takes no visitors: its places are bound to their objects and nothing more.
#pragma once

#include "Game/GameWorld/Rooms/Content/RoomContent.h"

namespace Game::GameWorld::Rooms::Content {

class EmptyRoomContent : public RoomContent {
public:
    EmptyRoomContent() = default;
    explicit EmptyRoomContent(const std::vector<InteractionPlace*>& places) { SetInteractionPlaces(places); }

    // Declared for the container protocol; never raised.
    Engine::Sink<Visitor*>& VisitorLeft() override { return _visitorLeft; }
    Engine::Sink<Visitor*>& VisitorTakenAway() override { return _visitorTakenAway; }
    Engine::Sink<>& PlaceCountValueChanged() override { return _placeCountValueChanged; }

    void Init(ContentState& state) override;
    bool IsFree() const override { return false; }
    int GetFreePlacesCount() const override { return 0; }
    bool TryAddVisitor(Visitor*) override { return false; }
    bool TryLoadVisitor(Visitor*) override { return false; }
    bool TryGetVisitor(Visitor*& visitor) override {
        visitor = nullptr;
        return false;
    }

private:
    Engine::Event<Visitor*> _visitorLeft;
    Engine::Event<Visitor*> _visitorTakenAway;
    Engine::Event<> _placeCountValueChanged;
};

}  // namespace Game::GameWorld::Rooms::Content
