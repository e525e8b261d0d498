// Goal: serve a number of visitors.
#include "Game/Core/World/Missions/Goals/VisitorsServedGoal.h"

#include "Game/Core/ServiceRoomHandler.h"
#include "Game/Core/World/Missions/Goals/GoalText.h"
#include "Kelbo/ScientificNotation/ScientificNotationExtension.h"

namespace Game::Core::World::Missions::Goals {

// Adds one to the given progress for each Serviced event of the handler. OnServiced stops at the
// target and StopWatching ends the subscription, there or in the destructor. Without a handler the
// progress stays where it started.
VisitorsServedGoal::VisitorsServedGoal(const Data::MissionConfig& config, double progress, double target,
                                       const MissionContext& context)
    : Goal(target, progress), _config(config), _serviceRoomHandler(context.ServiceRoomHandler) {
    if (_serviceRoomHandler) _serviceRoomHandler->Serviced.Add(this, &VisitorsServedGoal::OnServiced);
}

VisitorsServedGoal::~VisitorsServedGoal() { StopWatching(); }

void VisitorsServedGoal::OnServiced() {
    SetProgress(Progress() + 1.0);
    if (Progress() < TargetProgress()) return;
    // The target is a double and need not be whole: with 2.5, the third visitor raises 3 and this
    // sets it back to 2.5.
    SetProgress(TargetProgress());
    StopWatching();
}

void VisitorsServedGoal::StopWatching() {
    // The pointer doubles as the sign of a live subscription; once it is null, the destructor's
    // call removes nothing.
    if (_serviceRoomHandler) _serviceRoomHandler->Serviced.Remove(this, &VisitorsServedGoal::OnServiced);
    _serviceRoomHandler = nullptr;
}

std::string VisitorsServedGoal::GetDescription() const {
    // The target goes in as ready-made text, in the same short form that the progress text uses.
    return GoalText::Format(_config.Description,
                            {Kelbo::ScientificNotation::ScientificNotationExtension::ToScnString(TargetProgress(), 2)});
}

std::string VisitorsServedGoal::ProgressToString() const { return GoalText::Amounts(Progress(), TargetProgress()); }

}  // namespace Game::Core::World::Missions::Goals
