// The kinds of achievement; stored as their number in achievement assets. Only room opening has a goal.
#pragma once

#include <cstdint>

namespace Game::Core::World::Achievements::Data {

enum class AchievementType : std::int32_t {
    Null = 0,
    PurchaseRoom = 1,
    VisitorService = 2,
    PlayTime = 3,
};

}  // namespace Game::Core::World::Achievements::Data
