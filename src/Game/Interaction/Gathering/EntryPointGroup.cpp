// Nearest-place choice and the re-raised releases.
#include "Game/Interaction/Gathering/EntryPointGroup.h"

#include <stdexcept>

#include "Game/Interaction/Gathering/Common/GatheringPlace.h"
#include "Game/Visitors/Common/Visitor.h"
#include "engine/Core/Transform.h"

namespace Game::Interaction::Gathering {

// Routes a visitor to the closest of the group's places and forwards the places' releases through
// the group's own VisitorLeft. Awake connects to the place list as it stands at that moment, so a
// list set afterwards receives visitors but has its releases forwarded only once Awake runs again.
// OnDestroy ends the forwarding.
void EntryPointGroup::Awake() {
    // Dropping the old connections first keeps a repeated Awake from forwarding each release
    // twice.
    _placeVisitorLeft.clear();
    for (Common::GatheringPlace* place : _places)
        if (place)
            _placeVisitorLeft.emplace_back(place->VisitorLeft().Connect(this, &EntryPointGroup::OnPlaceVisitorLeft));
}

void EntryPointGroup::OnDestroy() {
    _placeVisitorLeft.clear();
}

void EntryPointGroup::AddVisitor(Game::Visitors::Common::Visitor* visitor) {
    Common::GatheringPlace* place = GetNearesPlace(*visitor);
    // A scene check keeps groups from being empty; code that builds one without places is at fault.
    if (!place) throw std::logic_error("an entry point group needs a gathering place");
    place->TryAddVisitor(visitor);
}

std::vector<Game::Visitors::Common::Visitor*> EntryPointGroup::GetVisitors() {
    std::vector<Game::Visitors::Common::Visitor*> visitors;
    for (Common::GatheringPlace* place : _places) {
        if (!place) continue;
        for (Game::Visitors::Common::Visitor* visitor : place->GetVisitors()) visitors.push_back(visitor);
    }
    return visitors;
}

Common::GatheringPlace* EntryPointGroup::GetNearesPlace(const Game::Visitors::Common::Visitor& visitor) const {
    const Engine::Vector3 position = visitor.transform().Position();
    Common::GatheringPlace* nearest = nullptr;
    float nearestDistance = 0;
    for (Common::GatheringPlace* place : _places) {
        if (!place) continue;
        const float distance = Engine::Vector3::Distance(place->transform().Position(), position);
        // The null test lets the first place win whatever its distance, because nearestDistance
        // starts at 0 and no distance is below that. With distances 5, 3 and 3 the second place
        // replaces the first, and the third fails the strict comparison.
        if (!nearest || distance < nearestDistance) {
            nearest = place;
            nearestDistance = distance;
        }
    }
    return nearest;
}

void EntryPointGroup::OnPlaceVisitorLeft(Game::Visitors::Common::Visitor* visitor) {
    VisitorLeft.Raise(visitor);
}

}  // namespace Game::Interaction::Gathering
