// Goal: buy a number of the listed items of a room.
#include "Game/Core/World/Missions/Goals/PurchaseItemsGoal.h"

#include "Game/Core/World/Missions/Goals/GoalText.h"
#include "Game/Improved/ImprovedState.h"

namespace Game::Core::World::Missions::Goals {

// Counts how many of the items found by the base class are open. Each item's OpenChanged leads to
// a full Recount, and the constructor counts once itself, so items bought before the mission began
// are included. Clear ends the subscriptions and also serves as the destructor's cleanup.
PurchaseItemsGoal::PurchaseItemsGoal(const Data::MissionConfig& config, const MissionContext& context,
                                     ItemSource source)
    : ListedItemsGoal(config, context, source) {
    for (Game::Improved::ImprovedState* item : _improvedStates)
        item->OpenChanged().Add(this, &PurchaseItemsGoal::OnOpenChanged);
    Recount();
}

PurchaseItemsGoal::~PurchaseItemsGoal() { Clear(); }

void PurchaseItemsGoal::Clear() {
    for (Game::Improved::ImprovedState* item : _improvedStates)
        item->OpenChanged().Remove(this, &PurchaseItemsGoal::OnOpenChanged);
    // Emptying the list makes a second Clear harmless, as when the destructor follows an explicit
    // call. The progress keeps its last value, but the description loses its item name.
    _improvedStates.clear();
}

// Items never close again, so a change to closed needs no recount.
void PurchaseItemsGoal::OnOpenChanged(bool isOpen) {
    if (isOpen) Recount();
}

void PurchaseItemsGoal::Recount() {
    int open = 0;
    for (const Game::Improved::ImprovedState* item : _improvedStates)
        if (item->IsOpen()) ++open;
    // Not capped at the required count, so buying a fourth item when three are required gives 4.
    SetProgress(open);
}

std::string PurchaseItemsGoal::GetDescription() const {
    return GoalText::Format(_config.Description,
                            {_config.ContentRequiredCount, FirstItemName(), GoalText::RoomName(_roomState)});
}

}  // namespace Game::Core::World::Missions::Goals
