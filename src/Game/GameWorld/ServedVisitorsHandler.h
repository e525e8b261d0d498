// Adds one boosted reputation point for every visitor a profit room serves: at the desks of rooms paid per
// service, out of the content of rooms paid by period. Reads the rooms' states when created, so it must be
// created after the rooms are bound.
#pragma once

#include <vector>

#include "engine/Core/Component.h"
#include "engine/Core/Event.h"

namespace Kelbo::Boosters::Currency {
class BoosterDoubleCurrency;
}

namespace Game::GameWorld {

class TotalRooms;

class ServedVisitorsHandler : public Engine::Component {
public:
    static constexpr double ReputationPerVisitor = 1.0;

    // Scene data.
    void SetTotalRooms(TotalRooms* rooms) { _totalRooms = rooms; }

    // Visitors served since the handler was created.
    long long ServedCount() const { return _servedCount; }

    void Awake() override;
    void OnDestroy() override;

private:
    void OnServed();

    TotalRooms* _totalRooms = nullptr;
    Kelbo::Boosters::Currency::BoosterDoubleCurrency* _reputation = nullptr;
    long long _servedCount = 0;
    std::vector<Engine::Connection> _connections;
};

}  // namespace Game::GameWorld
