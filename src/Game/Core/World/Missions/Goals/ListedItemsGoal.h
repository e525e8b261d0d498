// Shared part of the goals over a room's listed service places or content items: which of them the room has,
// and the "smaller of progress and target / target" text. Counting goals never clamp: progress may pass the target.
#pragma once

#include <vector>

#include "Game/Core/World/Missions/Data/MissionConfig.h"
#include "Game/Core/World/Missions/Goals/Goal.h"
#include "Game/Core/World/Missions/MissionContext.h"

namespace Game::Improved {
class ImprovedState;
}
namespace Game::Core::World::Rooms {
class RoomState;
}

namespace Game::Core::World::Missions::Goals {

class ListedItemsGoal : public Goal {
public:
    enum class ItemSource { ServicePlaces, Content };

    std::string ProgressToString() const override;

protected:
    // Finds the listed ids in the room's service places or content, in the order listed; ids the room lacks are
    // skipped. Subscribing and the first count are left to the derived goal.
    ListedItemsGoal(const Data::MissionConfig& config, const MissionContext& context, ItemSource source);

    // Localized name of the first listed item; empty when no listed item is there (or after Clear).
    std::string FirstItemName() const;

    Rooms::RoomState* _roomState = nullptr;
    std::vector<Game::Improved::ImprovedState*> _improvedStates;
    Data::MissionConfig _config;
};

}  // namespace Game::Core::World::Missions::Goals
