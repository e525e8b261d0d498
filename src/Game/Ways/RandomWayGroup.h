// Sends each visitor along a random one of its ways.
#pragma once

#include <utility>
#include <vector>

#include "engine/Core/Component.h"

namespace Game::Visitors::Common {
class Visitor;
}

namespace Game::Ways {

class Way;

class RandomWayGroup : public Engine::Component {
public:
    void AddVisitor(Game::Visitors::Common::Visitor* visitor);

    void SetWays(std::vector<Way*> ways) { _ways = std::move(ways); }
    const std::vector<Way*>& Ways() const { return _ways; }

private:
    std::vector<Way*> _ways;
};

}  // namespace Game::Ways
