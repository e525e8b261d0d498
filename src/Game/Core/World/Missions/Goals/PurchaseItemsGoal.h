// Goal: buy a number of the listed items of a room. Progress is how many of them are open.
#pragma once

#include "Game/Core/World/Missions/Goals/ListedItemsGoal.h"

namespace Game::Core::World::Missions::Goals {

class PurchaseItemsGoal : public ListedItemsGoal {
public:
    ~PurchaseItemsGoal() override;

    // {0} the number to buy, {1} the first listed item, {2} the room.
    std::string GetDescription() const override;
    // Unsubscribes from every listed item and forgets them.
    void Clear() override;

protected:
    PurchaseItemsGoal(const Data::MissionConfig& config, const MissionContext& context, ItemSource source);

private:
    void OnOpenChanged(bool isOpen);
    void Recount();
};

}  // namespace Game::Core::World::Missions::Goals
