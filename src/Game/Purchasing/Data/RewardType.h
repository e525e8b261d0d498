// What a reward pays into; stored as its number in configuration assets.
#pragma once

#include <cstdint>

namespace Game::Purchasing::Data {

enum class RewardType : std::int32_t {
    Null = 0,
    SoftCurrency = 1,  // money
    HardCurrency = 2,  // gems
    AdsCoupons = 3,
    DisablingAds = 4,
    ManagerBonus = 5,
    OfflineEaringsTime = 6,
    AutoCollect = 7,
    Visitor = 8,
    Reputation = 9,
    ChestKey = 10,
};

}  // namespace Game::Purchasing::Data
