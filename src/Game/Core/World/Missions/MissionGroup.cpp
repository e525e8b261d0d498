// One chain of story missions.
#include "Game/Core/World/Missions/MissionGroup.h"

namespace Game::Core::World::Missions {

// The queue holds the missions still to come: the constructor drops those before the saved id,
// SetMission moves the front one into the slot, and collecting it raises Collected, which runs
// SetMission again. The first SetMission must come from outside. A group already finished here
// raises Completed before anyone can subscribe, so its owner has to read IsCompleted.
MissionGroup::MissionGroup(const Data::MissionGroupStateData& stateData,
                           const std::vector<Data::MissionConfig>& configs, const MissionContext& context)
    : _groupId(stateData.GroupId),
      _missionId(stateData.MissionId == 0 ? 1 : stateData.MissionId),
      _mission(std::make_unique<Missions::Mission>(stateData.Mission, context)) {
    if (configs.empty()) {
        SetIsCompleted(true);
        return;
    }
    // With a saved id of 3 and configs 1, 2, 4 and 5, the queue becomes 4, 5; _missionId stays 3
    // until SetMission makes it 4.
    for (const Data::MissionConfig& config : configs)
        if (config.Id >= _missionId) _missions.push_back(config);
    _lastMissionId = configs.back().Id;
    // If the last id is 5, a saved 6 or 9 leaves nothing to run and is stored as 6, so a mission 6
    // added later would be picked up from the next save.
    if (_missions.empty()) {
        _missionId = _lastMissionId + 1;
        SetIsCompleted(true);
        return;
    }
    _collected = _mission->Collected.Connect(this, &MissionGroup::SetMission);
}

void MissionGroup::SetIsCompleted(bool isCompleted) {
    const bool changed = isCompleted && !_isCompleted;
    _isCompleted = isCompleted;
    if (changed) _completed.Raise();
}

void MissionGroup::SetMission() {
    if (!_missions.empty()) {
        // A copy, because pop_front destroys the element. The queue and the id are updated before
        // Set, since Set can complete the mission at once and a listener that collects it then
        // re-enters this method.
        const Data::MissionConfig config = _missions.front();
        _missions.pop_front();
        _missionId = config.Id;
        _mission->Set(config);
        return;
    }
    _missionId = _lastMissionId + 1;
    // Completes before emptying the slot, so listeners of Completed still find the last mission
    // there, and listeners of Changed already see the group completed.
    SetIsCompleted(true);
    _mission->SetDefault();
}

Data::MissionGroupStateData MissionGroup::GetStateData() const {
    Data::MissionGroupStateData data;
    data.GroupId = _groupId;
    data.MissionId = _missionId;
    data.Mission = _mission->GetStateData();
    return data;
}

}  // namespace Game::Core::World::Missions
