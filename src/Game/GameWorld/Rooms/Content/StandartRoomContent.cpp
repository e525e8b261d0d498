// Working room content.
#include "Game/GameWorld/Rooms/Content/StandartRoomContent.h"

#include <algorithm>
#include <utility>

#include "Game/Interaction/VisitorTakeOut.h"
#include "Game/Visitors/Common/Visitor.h"
#include "Kelbo/Common/Extensions/Extension.h"
#include "Kelbo/Common/Extensions/ListExtension.h"

namespace Game::GameWorld::Rooms::Content {

using Kelbo::Common::Extensions::ListExtension;

// Seats visitors in randomly chosen open places and moves them on until their target number of
// visits is reached. Take admits a visitor and draws the target; OnPlaceVisitorLeft counts each
// finished visit, then reseats or releases. The visitor count changes on admission, release and
// take-out, but not on a move between places. Init has to run first, since without the counter the
// capacity is 0 and nobody is admitted.
StandartRoomContent::StandartRoomContent(const std::vector<InteractionPlace*>& places,
                                         Engine::Vector2Int countPlacesToVisit)
    : _countPlacesToVisit(countPlacesToVisit) {
    SetInteractionPlaces(places);
}

StandartRoomContent::~StandartRoomContent() = default;

void StandartRoomContent::Init(ContentState& state) {
    _state = &state;
    _placeCounterChanged.Reset();
    // Built over the places before they are bound, so each place that opens with its object raises a new capacity.
    std::vector<Game::Interaction::Common::IInteractionPlace*> places;
    for (InteractionPlace* place : InteractionPlaces()) places.push_back(place);
    _placeCounter = std::make_unique<Game::Interaction::InteractionPlaceCounter>(std::move(places));
    _placeCounterChanged = _placeCounter->ValueChanged().Connect(this, &StandartRoomContent::OnPlaceCountChanged);
    InitPlaces();
    // Cleared so that a repeated Init does not leave two handlers on a place, which would count
    // each visit twice.
    _placeVisitorLeft.clear();
    for (InteractionPlace* place : InteractionPlaces())
        _placeVisitorLeft.emplace_back(place->VisitorLeft().Connect(this, &StandartRoomContent::OnPlaceVisitorLeft));
}

int StandartRoomContent::Capacity() const {
    return _placeCounter ? _placeCounter->Value() : 0;
}

bool StandartRoomContent::IsFree() const {
    if (VisitorCount() >= Capacity()) return false;
    // Spare capacity is not enough: some open place must also be able to take a visitor right now.
    for (const auto& ref : _interactionPlaces)
        if (InteractionPlace* place = ref.Get(); place && place->IsOpen() && !place->IsBusy()) return true;
    return false;
}

int StandartRoomContent::GetFreePlacesCount() const {
    // If the capacity drops to 4 while 5 visitors are inside, this gives 0 instead of -1.
    return std::max(0, Capacity() - VisitorCount());
}

bool StandartRoomContent::TryAddVisitor(Visitor* visitor) {
    return Take(visitor, false);
}

bool StandartRoomContent::TryLoadVisitor(Visitor* visitor) {
    return Take(visitor, true);
}

bool StandartRoomContent::TryGetVisitor(Visitor*& visitor) {
    visitor = nullptr;
    if (VisitorCount() == 0) return false;
    // Shuffled so that visitors are not always drawn from the same place first.
    ListExtension::Shuffle(_interactionPlaces);
    for (const auto& ref : _interactionPlaces) {
        InteractionPlace* place = ref.Get();
        if (!place || !place->IsOpen() || !Game::Interaction::VisitorTakeOut::IsSupported(*place)) continue;
        Visitor* given = nullptr;
        if (place->TryGetVisitor(given) && given) {
            // The visitor goes back through the reference alone; VisitorLeft is not raised for a
            // take-out.
            SetVisitorCount(VisitorCount() - 1);
            visitor = given;
            return true;
        }
    }
    return false;
}

// Judges the kinds of places, not whether anyone is inside; one unsupported place makes it false,
// and an empty list gives true.
bool StandartRoomContent::CanGiveVisitorsBack() const {
    for (const auto& ref : _interactionPlaces)
        if (InteractionPlace* place = ref.Get(); place && !Game::Interaction::VisitorTakeOut::IsSupported(*place))
            return false;
    return true;
}

void StandartRoomContent::OnDestroy() {
    _placeCounterChanged.Reset();
    _placeVisitorLeft.clear();
}

StandartRoomContent::InteractionPlace* StandartRoomContent::FindFreePlace() {
    // Keeps the count limit as well as the search, and spares the shuffle when nothing is free.
    if (!IsFree()) return nullptr;
    ListExtension::Shuffle(_interactionPlaces);
    for (const auto& ref : _interactionPlaces)
        if (InteractionPlace* place = ref.Get(); place && place->IsOpen() && !place->IsBusy()) return place;
    return nullptr;
}

bool StandartRoomContent::Take(Visitor* visitor, bool load) {
    InteractionPlace* place = FindFreePlace();
    if (!place) return false;
    // A place can still refuse; the visitor's target and the count are then left untouched.
    if (!(load ? place->TryLoadVisitor(visitor) : place->TryAddVisitor(visitor))) return false;
    // Drawn afresh for a loaded visitor as well as for a new one.
    visitor->State.RoomContentPoints.SetCountVisitsTarget(
        Kelbo::Common::Extensions::Extension::GetRandom(_countPlacesToVisit), 0);
    SetVisitorCount(VisitorCount() + 1);
    return true;
}

void StandartRoomContent::Release(Visitor* visitor) {
    // Lowered before the event, so a listener that asks for free places already sees this one.
    SetVisitorCount(VisitorCount() - 1);
    _visitorLeft.Raise(visitor);
}

void StandartRoomContent::OnPlaceVisitorLeft(Visitor* visitor) {
    auto& points = visitor->State.RoomContentPoints;
    points.Add();
    // With a target of 2, the first leave looks for another place and the second releases the
    // visitor.
    if (points.IsCompleted()) {
        Release(visitor);
        return;
    }
    // The place just left may take the visitor again, at another of its points (the one left is still busy).
    InteractionPlace* next = FindFreePlace();
    // Calls the place directly instead of Take, which would draw a new target and count the
    // visitor a second time. With no place to go on to, the visitor is released early.
    if (!next || !next->TryAddVisitor(visitor)) Release(visitor);
}

void StandartRoomContent::OnPlaceCountChanged(int) {
    // Passes on no number; listeners ask GetFreePlacesCount for the current value.
    _placeCountValueChanged.Raise();
}

}  // namespace Game::GameWorld::Rooms::Content
