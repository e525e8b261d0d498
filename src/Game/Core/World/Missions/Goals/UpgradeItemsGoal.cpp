// Goal: bring a number of the listed items of a room to a level.
#include "Game/Core/World/Missions/Goals/UpgradeItemsGoal.h"

#include "Game/Core/World/Missions/Goals/GoalText.h"
#include "Game/Improved/ImprovedState.h"

namespace Game::Core::World::Missions::Goals {

// Counts how many of the items found by the base class have reached the configured level.
// TargetProgress in the config is that level here, while the goal's own target is
// ContentRequiredCount. Level events lead to a full Recount, and the one in the constructor takes
// in levels reached earlier.
UpgradeItemsGoal::UpgradeItemsGoal(const Data::MissionConfig& config, const MissionContext& context,
                                   ItemSource source)
    : ListedItemsGoal(config, context, source) {
    for (Game::Improved::ImprovedState* item : _improvedStates)
        item->Upgradable().Level().ValueChanged().Add(this, &UpgradeItemsGoal::OnLevelChanged);
    Recount();
}

UpgradeItemsGoal::~UpgradeItemsGoal() { Clear(); }

void UpgradeItemsGoal::Clear() {
    for (Game::Improved::ImprovedState* item : _improvedStates)
        item->Upgradable().Level().ValueChanged().Remove(this, &UpgradeItemsGoal::OnLevelChanged);
    // Once the list is empty a repeated Clear finds nothing to remove; the last progress stays.
    _improvedStates.clear();
}

// A level below the target cannot add to the count.
void UpgradeItemsGoal::OnLevelChanged(int level) {
    if (level >= _config.TargetProgress) Recount();
}

// Counts afresh instead of adding one per event, because an item going from level 5 to 6 with a
// target of 5 reports again but must count once. Levels 5, 3 and 7 give 2.
void UpgradeItemsGoal::Recount() {
    int reached = 0;
    for (const Game::Improved::ImprovedState* item : _improvedStates)
        if (item->LevelValue() >= _config.TargetProgress) ++reached;
    SetProgress(reached);
}

std::string UpgradeItemsGoal::GetDescription() const {
    return GoalText::Format(_config.Description, {_config.ContentRequiredCount, FirstItemName(),
                                                  GoalText::RoomName(_roomState), _config.TargetProgress});
}

}  // namespace Game::Core::World::Missions::Goals
