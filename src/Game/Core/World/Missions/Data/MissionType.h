// The kinds of mission goal; stored as their number in mission assets.
#pragma once

#include <cstdint>

namespace Game::Core::World::Missions::Data {

enum class MissionType : std::int32_t {
    Null = 0,
    PurchaseRoom = 1,
    PurchaseServicePlace = 2,
    PurchaseContent = 3,
    UpgradeRoom = 4,
    UpgradeServicePlace = 5,
    UpgradeContent = 6,
    PlayTime = 7,
    RoomPrestige = 8,
    BusinessProfit = 9,
    VisitorServed = 10,
};

}  // namespace Game::Core::World::Missions::Data
