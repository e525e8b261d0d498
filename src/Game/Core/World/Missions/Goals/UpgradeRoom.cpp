// Goal: bring a room's own improvement to a level.
#include "Game/Core/World/Missions/Goals/UpgradeRoom.h"

#include "Game/Core/World/Missions/Goals/GoalText.h"
#include "Game/Core/World/Rooms/RoomStateCollection.h"

namespace Game::Core::World::Missions::Goals {

// Waits for the room's own improvement to reach the configured level, then jumps from 0 to 1. The
// level is the config's TargetProgress, while the goal's target is 1. A missing room leaves it at
// 0 of 1.
UpgradeRoom::UpgradeRoom(const Data::MissionConfig& config, const MissionContext& context)
    : Goal(1.0, 0.0), _config(config) {
    if (context.Rooms) _roomState = context.Rooms->GetItem(config.RoomId);
    if (!_roomState) return;
    // A room already at the level finishes here and never subscribes.
    if (_roomState->Improvement().LevelValue() >= _config.TargetProgress) {
        SetProgress(1.0);
        return;
    }
    _levelChanged =
        _roomState->Improvement().Upgradable().Level().ValueChanged().Connect(this, &UpgradeRoom::OnLevelChanged);
}

void UpgradeRoom::OnLevelChanged(int level) {
    if (level < _config.TargetProgress) return;
    // Levels may skip past the target, which still counts. The connection goes first, so a further
    // level change made by a listener cannot finish the goal twice.
    _levelChanged.Reset();
    SetProgress(1.0);
}

std::string UpgradeRoom::GetDescription() const {
    return GoalText::Format(_config.Description, {GoalText::RoomName(_roomState), _config.TargetProgress});
}

std::string UpgradeRoom::ProgressToString() const { return GoalText::Fraction(Progress(), TargetProgress()); }

}  // namespace Game::Core::World::Missions::Goals
