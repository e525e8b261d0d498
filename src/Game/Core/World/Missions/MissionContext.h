// The parts of the world that mission goals watch and that daily targets are computed from.
#pragma once

#include "Kelbo/Common/Currency/ICurrency.h"

namespace Game::Core {
class ServiceRoomHandler;
}
namespace Game::Core::World::Rooms {
class RoomStateCollection;
}
namespace Game::Core::World::Departure {
class DeptPointStateCollection;
}
namespace Game::Purchasing::Bonuses {
class TemporaryMoneyBonus;
}

namespace Game::Core::World::Missions {

// Nothing here is owned; everything must outlive the missions. A part left null is simply not watched.
struct MissionContext {
    Rooms::RoomStateCollection* Rooms = nullptr;
    Departure::DeptPointStateCollection* DeptPoints = nullptr;
    // The money of GameCurrency: profit goals count what is added to it.
    Kelbo::Common::Currency::ICurrency<double>* Money = nullptr;
    // Paid services in any service room: visitor goals count them.
    Core::ServiceRoomHandler* ServiceRoomHandler = nullptr;
    // The x2 money bonus, once the store is built; its factor is taken out of the daily profit targets.
    const Purchasing::Bonuses::TemporaryMoneyBonus* MoneyBonus = nullptr;
};

}  // namespace Game::Core::World::Missions
