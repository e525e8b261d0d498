// Save record of the world: the clock, the currencies, the business, the missions and the achievements.
#pragma once

#include "Game/Core/World/Achievements/Data/AchievementStateCollectionData.h"
#include "Game/Core/World/Data/BusinessStateData.h"
#include "Game/Core/World/Data/GameCurrencyStateData.h"
#include "Game/Core/World/Data/WorldTimeStateData.h"
#include "Game/Core/World/Missions/Data/MissionCollectionStateData.h"
#include "engine/Resources/Json.h"

namespace Game::Core::World::Data {

struct WorldStateData {
    WorldTimeStateData WorldTime;
    GameCurrencyStateData Currency;
    BusinessStateData Business;
    Missions::Data::MissionCollectionStateData Missions;
    Achievements::Data::AchievementStateCollectionData Achievements;
};

ENGINE_JSON_RECORD(WorldStateData, WorldTime, Currency, Business, Missions, Achievements)

}  // namespace Game::Core::World::Data
