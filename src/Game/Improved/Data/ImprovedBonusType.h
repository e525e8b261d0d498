// What the bonus of an improvable object means; a room's first content item gives the room's profit type.
#pragma once

#include <cstdint>

namespace Game::Improved::Data {

enum class ImprovedBonusType : std::int32_t {
    Null = 0,
    Energy = 1,
    ProfitByPeriod = 2,
    ServiceProfit = 3,
    ServiceTime = 4,
    ProfitBonus = 5,
    Flow = 6,
};

}  // namespace Game::Improved::Data
