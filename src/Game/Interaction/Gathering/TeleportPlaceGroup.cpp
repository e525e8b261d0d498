// The nearest teleport place and the re-raised releases.
#include "Game/Interaction/Gathering/TeleportPlaceGroup.h"

#include <stdexcept>

#include "Game/Interaction/Gathering/TeleportPlace.h"
#include "Game/Visitors/Common/Visitor.h"
#include "engine/Core/Transform.h"

namespace Game::Interaction::Gathering {

// Passes each request for a single visitor to the teleport place closest to where that visitor
// stands, and forwards the places' releases as its own while enabled. Nearest wraps the search and
// throws when there is no place, so single-visitor calls fail before the visitor is touched,
// whereas moving all visitors simply does nothing in an empty group.
void TeleportPlaceGroup::AddVisitor(Game::Visitors::Common::Visitor* visitor) {
    Nearest(*visitor).AddVisitor(visitor);
}

void TeleportPlaceGroup::MoveVisitorsToExitPoint() {
    for (TeleportPlace* place : _places)
        if (place) place->MoveVisitorsToExitPoint();
}

// The place is chosen from the visitor's present position, so it can differ from the one that
// AddVisitor picked earlier.
void TeleportPlaceGroup::MoveVisitorToExitPoint(Game::Visitors::Common::Visitor* visitor) {
    Nearest(*visitor).MoveVisitortoExitPoint(visitor);
}

TeleportPlace* TeleportPlaceGroup::GetNearesPlace(const Game::Visitors::Common::Visitor& visitor) const {
    const Engine::Vector3 position = visitor.transform().Position();
    TeleportPlace* nearest = nullptr;
    float nearestDistance = 0;
    for (TeleportPlace* place : _places) {
        if (!place) continue;
        const float distance = Engine::Vector3::Distance(place->transform().Position(), position);
        // The first place is accepted at any distance; later ones must be strictly closer, so
        // distances 4, 4 and 2 select the third.
        if (!nearest || distance < nearestDistance) {
            nearest = place;
            nearestDistance = distance;
        }
    }
    return nearest;
}

TeleportPlace& TeleportPlaceGroup::Nearest(const Game::Visitors::Common::Visitor& visitor) const {
    TeleportPlace* place = GetNearesPlace(visitor);
    if (!place) throw std::logic_error("a teleport place group needs a teleport place");
    return *place;
}

void TeleportPlaceGroup::OnEnable() {
    // Starting from an empty list keeps one connection per listed place when OnEnable runs again.
    _placeVisitorLeft.clear();
    for (TeleportPlace* place : _places)
        if (place)
            _placeVisitorLeft.emplace_back(place->VisitorLeft.Connect(this, &TeleportPlaceGroup::OnPlaceVisitorLeft));
}

void TeleportPlaceGroup::OnDisable() {
    _placeVisitorLeft.clear();
}

void TeleportPlaceGroup::OnPlaceVisitorLeft(Game::Visitors::Common::Visitor* visitor) {
    VisitorLeft.Raise(visitor);
}

}  // namespace Game::Interaction::Gathering
