// The working room content: each visitor uses a random number of free places in turn, then is let go.
#pragma once

#include <memory>
#include <vector>

#include "Game/GameWorld/Rooms/Content/RoomContent.h"
#include "Game/Interaction/InteractionPlaceCounter.h"
#include "engine/Math/Math.h"

namespace Game::GameWorld::Rooms::Content {

class StandartRoomContent : public RoomContent {
public:
    StandartRoomContent() = default;
    explicit StandartRoomContent(const std::vector<InteractionPlace*>& places,
                                 Engine::Vector2Int countPlacesToVisit = {1, 3});
    ~StandartRoomContent() override;

    Engine::Sink<Visitor*>& VisitorLeft() override { return _visitorLeft; }
    // Never raised.
    Engine::Sink<Visitor*>& VisitorTakenAway() override { return _visitorTakenAway; }
    Engine::Sink<>& PlaceCountValueChanged() override { return _placeCountValueChanged; }

    void Init(ContentState& state) override;
    // Fewer visitors than the capacity and at least one place open and free.
    bool IsFree() const override;
    // The capacity minus the visitors, never below 0.
    int GetFreePlacesCount() const override;
    // The capacity: the place counts of the open places.
    int Capacity() const;

    bool TryAddVisitor(Visitor* visitor) override;
    bool TryLoadVisitor(Visitor* visitor) override;
    // Takes a held visitor out of the first open place (in shuffled order) that gives one; no VisitorLeft. Places
    // that cannot give a visitor back (inspection places) are passed over rather than let throw into the clock
    // or desk event that asked.
    bool TryGetVisitor(Visitor*& visitor) override;
    // Every place can give its visitor back: what a room or route that takes visitors out needs (a scene check).
    bool CanGiveVisitorsBack() const;

    // Scene data: how many places a visitor uses, both ends included; defaults to (1, 3).
    void SetCountPlacesToVisit(Engine::Vector2Int range) { _countPlacesToVisit = range; }
    Engine::Vector2Int CountPlacesToVisit() const { return _countPlacesToVisit; }

    void OnDestroy() override;

private:
    // Null when the content is not free; otherwise the places are shuffled in place and the first open, free one
    // is taken.
    InteractionPlace* FindFreePlace();
    bool Take(Visitor* visitor, bool load);
    void Release(Visitor* visitor);
    void OnPlaceVisitorLeft(Visitor* visitor);
    void OnPlaceCountChanged(int value);

    Engine::Vector2Int _countPlacesToVisit{1, 3};
    std::unique_ptr<Game::Interaction::InteractionPlaceCounter> _placeCounter;
    Engine::Event<Visitor*> _visitorLeft;
    Engine::Event<Visitor*> _visitorTakenAway;
    Engine::Event<> _placeCountValueChanged;
    Engine::ScopedConnection<int> _placeCounterChanged;
    std::vector<Engine::ScopedConnection<Visitor*>> _placeVisitorLeft;
};

}  // namespace Game::GameWorld::Rooms::Content
