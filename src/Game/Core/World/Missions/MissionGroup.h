// One chain of story missions: its configs in ascending id, run one at a time through a single mission slot.
#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "Game/Core/World/Missions/Data/MissionConfig.h"
#include "Game/Core/World/Missions/Data/MissionGroupStateData.h"
#include "Game/Core/World/Missions/Mission.h"
#include "Game/Core/World/Missions/MissionContext.h"
#include "Kelbo/Common/ICompletable.h"
#include "engine/Core/Event.h"

namespace Game::Core::World::Missions {

class MissionGroup : public Kelbo::Common::ICompletable<> {
public:
    // Resumes at the first config whose Id is at least the saved MissionId (0 reads as 1); `configs` must be in
    // ascending Id. The slot stays empty until SetMission (the missions window calls it when it starts).
    MissionGroup(const Data::MissionGroupStateData& stateData, const std::vector<Data::MissionConfig>& configs,
                 const MissionContext& context);
    MissionGroup(const MissionGroup&) = delete;
    MissionGroup& operator=(const MissionGroup&) = delete;

    Engine::Sink<>& Completed() override { return _completed; }
    bool IsCompleted() const { return _isCompleted; }
    int GroupId() const { return _groupId; }
    // The current mission's Id, or the last Id + 1 once the chain is done.
    int MissionId() const { return _missionId; }
    Missions::Mission& Mission() { return *_mission; }
    const Missions::Mission& Mission() const { return *_mission; }

    // Puts the next config into the slot, or completes the group and empties the slot.
    void SetMission();
    Data::MissionGroupStateData GetStateData() const;

private:
    void SetIsCompleted(bool isCompleted);

    Engine::Event<> _completed;
    bool _isCompleted = false;
    int _groupId = 0;
    int _missionId = 0;
    std::unique_ptr<Missions::Mission> _mission;
    std::deque<Data::MissionConfig> _missions;
    int _lastMissionId = 0;
    Engine::ScopedConnection<> _collected;  // declared after _mission, so it lets go first
};

}  // namespace Game::Core::World::Missions
