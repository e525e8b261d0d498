// The street's spawn ways, where new visitors appear, and end ways, where they go back to the pool.
#pragma once

#include <utility>
#include <vector>

#include "engine/Core/Component.h"
#include "engine/Core/Event.h"

namespace Game::Visitors::Common {
class Visitor;
}

namespace Game::Ways {

class AdvancedWay;

class AdvancedWayGroup : public Engine::Component {
public:
    // Places the visitor on the first point of a random spawn way and sends it along.
    void AddVisitor(Game::Visitors::Common::Visitor* visitor);

    void SetSpawnWays(std::vector<AdvancedWay*> ways) { _spawnWays = std::move(ways); }
    void SetEndWays(std::vector<AdvancedWay*> ways) { _endWays = std::move(ways); }
    const std::vector<AdvancedWay*>& SpawnWays() const { return _spawnWays; }
    const std::vector<AdvancedWay*>& EndWays() const { return _endWays; }

    void Awake() override;
    void OnDestroy() override;

private:
    void OnEndWayVisitorLeft(Game::Visitors::Common::Visitor* visitor);

    std::vector<AdvancedWay*> _spawnWays;
    std::vector<AdvancedWay*> _endWays;
    std::vector<Engine::Connection> _connections;
};

}  // namespace Game::Ways
