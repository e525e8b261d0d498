// Goal: reach a number of upgrade points in a room.
#include "Game/Core/World/Missions/Goals/RoomPrestigeGoal.h"

#include <algorithm>
#include <cmath>

#include "Game/Core/World/Missions/Goals/GoalText.h"
#include "Game/Core/World/Rooms/RoomStateCollection.h"

namespace Game::Core::World::Missions::Goals {

// Mirrors a room's upgrade points as progress. The starting value is read from the room, not from
// a save, and each ValueChanged event reads it again. Without a room there is nothing to follow
// and the progress stays 0.
RoomPrestigeGoal::RoomPrestigeGoal(const Data::MissionConfig& config, const MissionContext& context)
    : Goal(static_cast<double>(config.TargetProgress), 0.0), _config(config) {
    if (context.Rooms) _roomState = context.Rooms->GetItem(config.RoomId);
    if (!_roomState) return;
    _prestige = &_roomState->ImprovedProgress();
    // _prestige has to be set before this call, because the handler reads the points through it
    // and ignores its argument.
    OnPrestigeChanged(_prestige->Value());
    _prestige->ValueChanged().Add(this, &RoomPrestigeGoal::OnPrestigeChanged);
}

RoomPrestigeGoal::~RoomPrestigeGoal() { Clear(); }

void RoomPrestigeGoal::Clear() {
    // Unsubscribing comes before the pointer is nulled, since OnPrestigeChanged uses it without a
    // check.
    if (_prestige) _prestige->ValueChanged().Remove(this, &RoomPrestigeGoal::OnPrestigeChanged);
    _prestige = nullptr;
}

// The event carries the share; the points are the current part of the values.
void RoomPrestigeGoal::OnPrestigeChanged(double) { SetProgress(std::trunc(_prestige->GetValues().first)); }

std::string RoomPrestigeGoal::GetDescription() const {
    return GoalText::Format(_config.Description, {GoalText::RoomName(_roomState), TargetProgress()});
}

std::string RoomPrestigeGoal::ProgressToString() const {
    // Caps the text only: 60 points of 50 read "50/50".
    return GoalText::Fraction(std::min(Progress(), TargetProgress()), TargetProgress());
}

}  // namespace Game::Core::World::Missions::Goals
