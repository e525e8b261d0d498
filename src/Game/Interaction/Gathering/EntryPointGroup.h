// The entrances of one room or exit: a visitor is sent to the nearest of its gathering places, and every place's
// releases are heard as the group's own.
#pragma once

#include <vector>

#include "Game/Delegates/VisitorDelegates.h"
#include "engine/Core/Component.h"
#include "engine/Core/Event.h"

namespace Game::Interaction::Gathering::Common {
class GatheringPlace;
}

namespace Game::Interaction::Gathering {

class EntryPointGroup : public Engine::Component {
public:
    Game::Delegates::VisitorLeft VisitorLeft;

    // Sends the visitor to the nearest place (gathering places always take it).
    void AddVisitor(Game::Visitors::Common::Visitor* visitor);
    // The visitors of every place, taken out place after place.
    std::vector<Game::Visitors::Common::Visitor*> GetVisitors();
    // The place nearest the visitor; ties go to the earlier place; null for a group without places.
    Common::GatheringPlace* GetNearesPlace(const Game::Visitors::Common::Visitor& visitor) const;

    // Scene data.
    void SetPlaces(std::vector<Common::GatheringPlace*> places) { _places = std::move(places); }
    const std::vector<Common::GatheringPlace*>& Places() const { return _places; }

    void Awake() override;
    void OnDestroy() override;

private:
    void OnPlaceVisitorLeft(Game::Visitors::Common::Visitor* visitor);

    std::vector<Common::GatheringPlace*> _places;
    std::vector<Engine::ScopedConnection<Game::Visitors::Common::Visitor*>> _placeVisitorLeft;
};

}  // namespace Game::Interaction::Gathering
