// Goal: bring a number of the listed items of a room to a level. Progress is how many of them are at it.
#pragma once

#include "Game/Core/World/Missions/Goals/ListedItemsGoal.h"

namespace Game::Core::World::Missions::Goals {

class UpgradeItemsGoal : public ListedItemsGoal {
public:
    ~UpgradeItemsGoal() override;

    // {0} the number to upgrade, {1} the first listed item, {2} the room, {3} the level.
    std::string GetDescription() const override;
    // Unsubscribes from every listed item's level and forgets them.
    void Clear() override;

protected:
    UpgradeItemsGoal(const Data::MissionConfig& config, const MissionContext& context, ItemSource source);

private:
    void OnLevelChanged(int level);
    void Recount();
};

}  // namespace Game::Core::World::Missions::Goals
