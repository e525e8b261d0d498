// A start point of restored street visitors: placed here, then sent on along the next way.
#pragma once

#include "Game/Ways/NextWayData.h"
#include "engine/Core/Component.h"

namespace Game::Visitors::Common {
class Visitor;
}

namespace Game::Ways {

class SinglePointWay : public Engine::Component {
public:
    void LoadVisitor(Game::Visitors::Common::Visitor* visitor);

    const NextWayData& GetNextWayData() const { return _nextWayData; }
    void SetNextWayData(NextWayData data) { _nextWayData = data; }

private:
    NextWayData _nextWayData;
};

}  // namespace Game::Ways
