// Shared part of the goals over a room's listed items.
#include "Game/Core/World/Missions/Goals/ListedItemsGoal.h"

#include <algorithm>

#include "Game/Core/World/Missions/Goals/GoalText.h"
#include "Game/Core/World/Rooms/RoomStateCollection.h"

namespace Game::Core::World::Missions::Goals {

// Resolves a mission's listed ids to the room's item states, which the derived goals then
// subscribe to and count. The target is the required count from the config, not the number of
// items found. Without a room the list stays empty and the progress stays 0.
ListedItemsGoal::ListedItemsGoal(const Data::MissionConfig& config, const MissionContext& context,
                                 ItemSource source)
    : Goal(static_cast<double>(config.ContentRequiredCount), 0.0), _config(config) {
    if (context.Rooms) _roomState = context.Rooms->GetItem(config.RoomId);
    if (!_roomState) return;
    for (int id : _config.TotalContentIds) {
        Game::Improved::ImprovedState* item = nullptr;
        if (source == ItemSource::ServicePlaces) {
            // TryGetItem fills a pointer of the collection's own item type, so a service place
            // needs its own local before it is stored as an ImprovedState.
            Rooms::Service::ServicePlaceState* place = nullptr;
            if (_roomState->Service().TryGetItem(id, place)) item = place;
        } else {
            _roomState->Content().TryGetItem(id, item);
        }
        if (item) _improvedStates.push_back(item);
    }
}

std::string ListedItemsGoal::FirstItemName() const {
    // This is the first item that was found: if the room lacks the first listed id, the second one
    // gives the name.
    return _improvedStates.empty() ? std::string() : GoalText::ItemName(_improvedStates.front());
}

std::string ListedItemsGoal::ProgressToString() const {
    // Only the text is capped: 4 open items of 3 required read "3/3", while Progress() still
    // returns 4.
    return GoalText::Fraction(std::min(Progress(), TargetProgress()), TargetProgress());
}

}  // namespace Game::Core::World::Missions::Goals
