// Configuration of one story or daily mission: its goal, what the goal watches, its text and its reward.
#pragma once

#include <string>
#include <vector>

#include "Game/Core/World/Missions/Data/MissionType.h"
#include "Game/Purchasing/Data/RewardType.h"
#include "engine/Resources/Json.h"

namespace Game::Core::World::Missions::Data {

struct MissionConfig {
    // Where the story groups live under the resource root, one sub-folder per group ("Data/Missions/1/").
    static constexpr const char* Path = "Data/Missions/";

    int GroupId = 0;  // for the reader of the file: the folder decides the group
    int Id = 0;       // story missions run in ascending Id within their group
    Data::MissionType MissionType = Data::MissionType::Null;
    int RoomId = 0;
    // Service places (purchase/upgrade of places) or content items (purchase/upgrade of content) that count.
    std::vector<int> TotalContentIds;
    int ContentRequiredCount = 0;
    // A level, seconds of play, room upgrade points, or the factor of a daily target, by kind.
    int TargetProgress = 0;
    std::string Description;  // localization key of the description pattern
    Game::Purchasing::Data::RewardType RewardType = Game::Purchasing::Data::RewardType::Null;
    int RewardCount = 0;
};

ENGINE_JSON_RECORD(MissionConfig, GroupId, Id, MissionType, RoomId, TotalContentIds, ContentRequiredCount,
                   TargetProgress, Description, RewardType, RewardCount)

}  // namespace Game::Core::World::Missions::Data
