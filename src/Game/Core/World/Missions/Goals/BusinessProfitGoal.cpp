// Goal: earn an amount of money.
#include "Game/Core/World/Missions/Goals/BusinessProfitGoal.h"

#include "Game/Core/World/Missions/Goals/GoalText.h"
#include "Kelbo/ScientificNotation/ScientificNotationExtension.h"

namespace Game::Core::World::Missions::Goals {

// Counts money added while the goal watches, on top of the progress it was given. The constructor
// subscribes to the money's Added event, OnAdded carries amounts into the progress, and
// StopWatching ends the subscription at the target or on destruction. Without a money the goal
// keeps its starting progress.
BusinessProfitGoal::BusinessProfitGoal(const Data::MissionConfig& config, double progress, double target,
                                       const MissionContext& context)
    : Goal(target, progress), _config(config), _money(context.Money) {
    if (_money) _money->Added().Add(this, &BusinessProfitGoal::OnAdded);
}

BusinessProfitGoal::~BusinessProfitGoal() { StopWatching(); }

void BusinessProfitGoal::OnAdded(double amount) {
    SetProgress(Progress() + amount);
    if (Progress() < TargetProgress()) return;
    // An amount can overshoot: 90 of 100 plus 25 first raises 115, then this brings the progress
    // back to 100 and raises again.
    SetProgress(TargetProgress());
    StopWatching();
}

void BusinessProfitGoal::StopWatching() {
    // Runs at the target and again from the destructor; the null set below makes the second call
    // do nothing.
    if (_money) _money->Added().Remove(this, &BusinessProfitGoal::OnAdded);
    _money = nullptr;
}

std::string BusinessProfitGoal::GetDescription() const {
    return GoalText::Format(_config.Description,
                            {Kelbo::ScientificNotation::ScientificNotationExtension::ToScnString(TargetProgress(), 2)});
}

std::string BusinessProfitGoal::ProgressToString() const { return GoalText::Amounts(Progress(), TargetProgress()); }

}  // namespace Game::Core::World::Missions::Goals
