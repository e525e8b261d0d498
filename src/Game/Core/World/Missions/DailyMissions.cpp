// Today's daily missions.
#include "Game/Core/World/Missions/DailyMissions.h"

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

#include "Game/Core/World/Missions/Data/MissionConfigLoader.h"
#include "Game/Core/World/Rooms/RoomStateCollection.h"
#include "Kelbo/Common/Extensions/ListExtension.h"

namespace Game::Core::World::Missions {

namespace {

// Decides at construction whether the saved set still belongs to today. If the saved instant falls
// on today's local date and every record finds its config, Restore rebuilds the set with its old
// targets. Otherwise CreateNewMissions shuffles the pool and draws a fresh set stamped with local
// midnight. GetStateData writes that stamp back with the missions' records, which is what the next
// start compares.
bool SameLocalDate(Engine::Instant a, Engine::Instant b) {
    const Engine::CivilTime x = Engine::WallClock::ToLocal(a);
    const Engine::CivilTime y = Engine::WallClock::ToLocal(b);
    return x.year == y.year && x.month == y.month && x.day == y.day;
}

Engine::Instant LocalMidnight(Engine::Instant t) {
    Engine::CivilTime c = Engine::WallClock::ToLocal(t);
    // Only the time of day is cleared: 14:35:20 becomes 00:00:00 on the same date. Converting back
    // from local fields, not subtracting the elapsed hours, keeps this right on days when the
    // clocks change.
    c.hour = c.minute = c.second = 0;
    c.subTicks = 0;
    return Engine::WallClock::FromLocal(c);
}

}  // namespace

namespace {

// The delegating constructor needs the rooms while its arguments are being evaluated, before any
// constructor body could test the pointer.
const Rooms::RoomStateCollection& RoomsOf(const MissionContext& context) {
    if (!context.Rooms) throw std::logic_error("The daily missions are checked against the rooms, and there are none");
    return *context.Rooms;
}

}  // namespace

DailyMissions::DailyMissions(const Data::DailyMissionsStateData& stateData, const MissionContext& context)
    : DailyMissions(stateData, Data::MissionConfigLoader::LoadDaily(RoomsOf(context)), context) {}

DailyMissions::DailyMissions(const Data::DailyMissionsStateData& stateData, Data::DailyMissionGroupConfig config,
                             const MissionContext& context)
    : _config(std::move(config)) {
    const Engine::Instant last = Engine::WallClock::FromFileTime(stateData.LastUpdateDate);
    const Engine::Instant now = Engine::WallClock::Now();
    _lastUpdateDate = last;
    // Dates are compared for equality, not order, so a saved day later than today also leads to a
    // new draw. Restore must leave the collection empty when it fails, because CreateNewMissions
    // then fills the same keys from 0.
    if (SameLocalDate(last, now) && Restore(stateData, context)) return;
    CreateNewMissions(LocalMidnight(now), context);
}

bool DailyMissions::Restore(const Data::DailyMissionsStateData& stateData, const MissionContext& context) {
    // Missions are built aside and added only after every record has matched. If the second of
    // three ids is no longer in the pool, the first is discarded with this vector. An empty record
    // list counts as restored, so that day stays without missions.
    std::vector<std::unique_ptr<DailyMission>> restored;
    for (const Data::DailyMissionStateData& record : stateData.Content) {
        const Data::MissionConfig* config = nullptr;
        for (const Data::MissionConfig& candidate : _config.Missions) {
            if (candidate.Id != record.ConfigId) continue;
            config = &candidate;
            break;
        }
        if (!config) return false;
        auto mission = std::make_unique<DailyMission>(record, context);
        mission->Set(*config, false);
        restored.push_back(std::move(mission));
    }
    for (std::size_t i = 0; i < restored.size(); ++i) AddItem(static_cast<int>(i), std::move(restored[i]));
    return true;
}

void DailyMissions::CreateNewMissions(Engine::Instant date, const MissionContext& context) {
    _lastUpdateDate = date;
    // This reorders the stored pool itself, which is harmless to Restore since it looks configs up
    // by Id. Taking the first entries after the shuffle means no pool entry is drawn twice.
    Kelbo::Common::Extensions::ListExtension::Shuffle(_config.Missions);
    // A count beyond the pool is refused when the asset loads; a configuration built in code draws what there is.
    const int count = std::min(_config.CountPerDay, static_cast<int>(_config.Missions.size()));
    for (int key = 0; key < count; ++key) {
        // The blank record is what gives a new mission zero progress; Set with isNew clears the
        // flags but not the progress.
        auto mission = std::make_unique<DailyMission>(Data::DailyMissionStateData{}, context);
        mission->Set(_config.Missions.at(static_cast<std::size_t>(key)), true);
        AddItem(key, std::move(mission));
    }
}

Data::DailyMissionsStateData DailyMissions::GetStateData() const {
    Data::DailyMissionsStateData data;
    data.LastUpdateDate = Engine::WallClock::ToFileTime(_lastUpdateDate);
    // Keys are not saved. Restore numbers missions by their position in Content, so the order of
    // this loop decides the keys after a load.
    for (const DailyMission& mission : *this) data.Content.push_back(mission.GetStateData());
    return data;
}

}  // namespace Game::Core::World::Missions
