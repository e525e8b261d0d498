// Base of the gathering place components: the protocol of IGatheringPlace plus the count's change event and the
// take-out of every visitor still on its way.
#pragma once

#include <vector>

#include "Game/Interaction/Gathering/Common/IGatheringPlace.h"
#include "engine/Core/Component.h"
#include "engine/Core/Event.h"

namespace Game::Interaction::Gathering::Common {

class GatheringPlace : public Engine::Component, public IGatheringPlace {
public:
    // Raised after every change of the number of visitors on their way.
    virtual Engine::Sink<>& VisitorCountValueChanged() = 0;
    // Takes out every visitor still on its way (each stopped, no VisitorLeft), in the order the kind says.
    virtual std::vector<Game::Visitors::Common::Visitor*> GetVisitors() = 0;

protected:
    // The count follows the visitors themselves; the kinds ignore a value set from outside.
    virtual void SetVisitorCount(int count) = 0;
};

}  // namespace Game::Interaction::Gathering::Common
