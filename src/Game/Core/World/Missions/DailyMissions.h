// Today's daily missions, keyed 0 .. CountPerDay - 1: drawn once per local calendar day, at start-up.
#pragma once

#include "Game/Core/World/Missions/DailyMission.h"
#include "Game/Core/World/Missions/Data/DailyMissionGroupConfig.h"
#include "Game/Core/World/Missions/Data/DailyMissionsStateData.h"
#include "Game/Core/World/Missions/MissionContext.h"
#include "Kelbo/ItemCollection.h"
#include "engine/System/WallClock.h"

namespace Game::Core::World::Missions {

// The set is decided only here: a run that goes on past midnight keeps its set until the next start.
class DailyMissions : public Kelbo::ItemCollection<DailyMission> {
public:
    // Loads and checks the daily configuration against the rooms (Engine::ResourceError naming the file and id).
    DailyMissions(const Data::DailyMissionsStateData& stateData, const MissionContext& context);
    // Over a configuration already loaded and checked.
    DailyMissions(const Data::DailyMissionsStateData& stateData, Data::DailyMissionGroupConfig config,
                  const MissionContext& context);

    const Data::DailyMissionGroupConfig& Config() const { return _config; }
    // Local midnight of the day the set was drawn (for a restored set, as saved).
    Engine::Instant LastUpdateDate() const { return _lastUpdateDate; }

    Data::DailyMissionsStateData GetStateData() const;

private:
    // True when every saved record was restored (under its position); nothing is kept otherwise.
    bool Restore(const Data::DailyMissionsStateData& stateData, const MissionContext& context);
    // Shuffles the pool in place and draws the first CountPerDay of it, with targets computed now.
    void CreateNewMissions(Engine::Instant date, const MissionContext& context);

    Data::DailyMissionGroupConfig _config;
    Engine::Instant _lastUpdateDate{};
};

}  // namespace Game::Core::World::Missions
