// Several teleport places: a visitor uses the nearest one; every place's releases are heard as the group's own.
#pragma once

#include <vector>

#include "Game/Delegates/VisitorDelegates.h"
#include "engine/Core/Component.h"
#include "engine/Core/Event.h"

namespace Game::Interaction::Gathering {

class TeleportPlace;

class TeleportPlaceGroup : public Engine::Component {
public:
    Game::Delegates::VisitorLeft VisitorLeft;

    void AddVisitor(Game::Visitors::Common::Visitor* visitor);
    void MoveVisitorsToExitPoint();
    void MoveVisitorToExitPoint(Game::Visitors::Common::Visitor* visitor);
    // Ties go to the earlier place; null for a group without places.
    TeleportPlace* GetNearesPlace(const Game::Visitors::Common::Visitor& visitor) const;

    // Scene data.
    void SetPlaces(std::vector<TeleportPlace*> places) { _places = std::move(places); }
    const std::vector<TeleportPlace*>& Places() const { return _places; }

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnPlaceVisitorLeft(Game::Visitors::Common::Visitor* visitor);
    TeleportPlace& Nearest(const Game::Visitors::Common::Visitor& visitor) const;

    std::vector<TeleportPlace*> _places;
    std::vector<Engine::ScopedConnection<Game::Visitors::Common::Visitor*>> _placeVisitorLeft;
};

}  // namespace Game::Interaction::Gathering
