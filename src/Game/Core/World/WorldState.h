// The world: its clock, the currencies, the business, and the records of the missions and achievements.
#pragma once

#include <memory>

#include "Game/Core/World/BusinessState.h"
#include "Game/Core/World/Data/WorldStateData.h"
#include "Game/Core/World/GameCurrency.h"
#include "Game/Core/World/WorldTime.h"
#include "Kelbo/Common/Singleton.h"

namespace Game::Core::World {

class WorldState : public Kelbo::Common::Singleton<WorldState> {
public:
    // Registers as the instance, then builds the clock, the currencies and the business in that order.
    explicit WorldState(const Data::WorldStateData& stateData);
    ~WorldState();
    WorldState(const WorldState&) = delete;
    WorldState& operator=(const WorldState&) = delete;

    World::WorldTime& WorldTime() { return *_worldTime; }
    const World::WorldTime& WorldTime() const { return *_worldTime; }
    GameCurrency& Currency() { return *_currency; }
    const GameCurrency& Currency() const { return *_currency; }
    BusinessState& Business() { return *_business; }
    const BusinessState& Business() const { return *_business; }

    // The missions and achievements are not modelled yet: their records are kept as read and written back as they
    // came, so that no progress is lost meanwhile.
    const Missions::Data::MissionCollectionStateData& MissionsData() const { return _missions; }
    const Achievements::Data::AchievementStateCollectionData& AchievementsData() const { return _achievements; }

    Data::WorldStateData GetStateData() const;

private:
    std::unique_ptr<World::WorldTime> _worldTime;
    std::unique_ptr<GameCurrency> _currency;
    std::unique_ptr<BusinessState> _business;
    Missions::Data::MissionCollectionStateData _missions;
    Achievements::Data::AchievementStateCollectionData _achievements;
};

}  // namespace Game::Core::World
