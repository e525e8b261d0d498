// The world: its clock, the currencies, the business, the missions and the achievements.
#pragma once

#include <memory>

#include "Game/Core/World/Achievements/AchievementStateCollection.h"
#include "Game/Core/World/BusinessState.h"
#include "Game/Core/World/Data/WorldStateData.h"
#include "Game/Core/World/GameCurrency.h"
#include "Game/Core/World/Missions/MissionCollection.h"
#include "Game/Core/World/WorldTime.h"
#include "Kelbo/Common/Singleton.h"

namespace Game::Core::World {

class WorldState : public Kelbo::Common::Singleton<WorldState> {
public:
    // Registers as the instance, then builds the clock, the currencies, the business, the missions and the
    // achievements in that order.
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

    Missions::MissionCollection& Missions() { return *_missions; }
    const Missions::MissionCollection& Missions() const { return *_missions; }
    Achievements::AchievementStateCollection& Achievements() { return *_achievements; }
    const Achievements::AchievementStateCollection& Achievements() const { return *_achievements; }

    Data::WorldStateData GetStateData() const;

private:
    std::unique_ptr<World::WorldTime> _worldTime;
    std::unique_ptr<GameCurrency> _currency;
    std::unique_ptr<BusinessState> _business;
    std::unique_ptr<Missions::MissionCollection> _missions;
    std::unique_ptr<Achievements::AchievementStateCollection> _achievements;
};

}  // namespace Game::Core::World
