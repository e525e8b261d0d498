// Configuration of one achievement: its group, its goal, its text and its reward.
#pragma once

#include <string>

#include "Game/Core/Data/Paths.h"
#include "Game/Core/World/Achievements/Data/AchievementType.h"
#include "Game/Purchasing/Data/RewardType.h"
#include "engine/Resources/Json.h"

namespace Game::Core::World::Achievements::Data {

struct AchievementConfig {
    // Every asset of this folder is an achievement.
    static constexpr const char* Path = Game::Core::Data::Paths::Achievements;

    int Id = 0;
    int GroupId = 0;
    int OrderId = 0;          // for the reader of the file: achievements are listed by Id
    std::string Description;  // localization key of the description pattern ({0}: the room's name)
    Data::AchievementType AchievementType = Data::AchievementType::Null;
    int AchievementTarget = 0;  // room opening: the room's id
    Game::Purchasing::Data::RewardType RewardType = Game::Purchasing::Data::RewardType::Null;
    int RewardCount = 0;
};

ENGINE_JSON_RECORD(AchievementConfig, Id, GroupId, OrderId, Description, AchievementType, AchievementTarget,
                   RewardType, RewardCount)

}  // namespace Game::Core::World::Achievements::Data
