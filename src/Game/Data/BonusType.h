// Kinds of bonus that store offers and managers carry; only Profit reaches the station-wide profit bonus.
#pragma once

#include <cstdint>

namespace Game::Data {

enum class BonusType : std::int32_t {
    Null = 0,
    Profit = 1,
    SubsidyProfit = 2,
    ServiceProfit = 3,
    DecorProfit = 4,
    ServiceSpeed = 5,
    TicketPrice = 6,
    OfflineEarningsProfit = 7,
    OfflineEarningsTime = 8,
};

}  // namespace Game::Data
