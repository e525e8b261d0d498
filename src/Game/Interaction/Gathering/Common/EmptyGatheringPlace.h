// A gathering place that is no place: every visitor offered is released at once, where it stands.
#pragma once

#include <vector>

#include "Game/Interaction/Gathering/Common/GatheringPlace.h"

namespace Game::Interaction::Gathering::Common {

class EmptyGatheringPlace : public GatheringPlace {
public:
    Game::Delegates::VisitorSink& VisitorLeft() override { return _visitorLeft; }
    Game::Delegates::VisitorSink& VisitorTakenAway() override { return _visitorTakenAway; }
    Engine::Sink<>& VisitorCountValueChanged() override { return _visitorCountValueChanged; }
    int VisitorCount() const override { return _visitorCount; }

    // Raises VisitorLeft before returning true.
    bool TryAddVisitor(Game::Visitors::Common::Visitor* visitor) override;
    bool TryGetVisitor(Game::Visitors::Common::Visitor*& visitor) override;
    std::vector<Game::Visitors::Common::Visitor*> GetVisitors() override { return {}; }

protected:
    void SetVisitorCount(int /*count*/) override {}

private:
    Game::Delegates::VisitorLeft _visitorLeft;
    Game::Delegates::VisitorTakenAway _visitorTakenAway;
    Engine::Event<> _visitorCountValueChanged;
    int _visitorCount = 0;
};

}  // namespace Game::Interaction::Gathering::Common
