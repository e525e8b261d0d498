// Puts visitors that came out of an exit on a random street way.
#pragma once

#include <vector>

#include "engine/Core/Component.h"
#include "engine/Core/Event.h"

namespace Game::Visitors::Common {
class Visitor;
}
namespace Game::Ways {
class Way;
}

namespace Game::GameWorld {

class BuildingExit;

class VisitorExitDistributor : public Engine::Component {
public:
    using Visitor = Game::Visitors::Common::Visitor;

    // Scene data; the ways may not be empty.
    void SetExit(BuildingExit* exit) { _exit = exit; }
    void SetWays(std::vector<Game::Ways::Way*> ways) { _ways = std::move(ways); }
    const std::vector<Game::Ways::Way*>& Ways() const { return _ways; }

    void Awake() override;
    void OnDestroy() override;

private:
    void OnExitVisitorLeft(Visitor* visitor);

    BuildingExit* _exit = nullptr;
    std::vector<Game::Ways::Way*> _ways;
    Engine::ScopedConnection<Visitor*> _exitLeft;
};

}  // namespace Game::GameWorld
