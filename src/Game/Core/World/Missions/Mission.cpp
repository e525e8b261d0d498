// The current story mission of one group.
#include "Game/Core/World/Missions/Mission.h"

#include "Game/Core/World/Missions/Goals/EmptyGoal.h"
#include "Game/Core/World/Missions/Goals/PlayTimeGoal.h"
#include "Game/Core/World/Missions/Goals/PurchaseContents.h"
#include "Game/Core/World/Missions/Goals/PurchaseRoom.h"
#include "Game/Core/World/Missions/Goals/PurchaseServicePlaces.h"
#include "Game/Core/World/Missions/Goals/RoomPrestigeGoal.h"
#include "Game/Core/World/Missions/Goals/UpgradeContents.h"
#include "Game/Core/World/Missions/Goals/UpgradeRoom.h"
#include "Game/Core/World/Missions/Goals/UpgradeServicePlaces.h"
#include "Game/Purchasing/Reward/RewardAccrual.h"
#include "engine/System/Log.h"

namespace Game::Core::World::Missions {

using Data::MissionType;
using namespace Goals;

namespace {

// The story kinds; profit and visitor goals belong to daily missions.
std::unique_ptr<IGoal> CreateGoal(const Data::MissionConfig& config, double progress, const MissionContext& context) {
    switch (config.MissionType) {
        case MissionType::PurchaseRoom: return std::make_unique<PurchaseRoom>(config, context);
        case MissionType::PurchaseServicePlace: return std::make_unique<PurchaseServicePlaces>(config, context);
        case MissionType::PurchaseContent: return std::make_unique<PurchaseContents>(config, context);
        case MissionType::UpgradeRoom: return std::make_unique<UpgradeRoom>(config, context);
        case MissionType::UpgradeServicePlace: return std::make_unique<UpgradeServicePlaces>(config, context);
        case MissionType::UpgradeContent: return std::make_unique<UpgradeContents>(config, context);
        // Only this goal takes the saved progress; the room goals work theirs out from the room's
        // current state.
        case MissionType::PlayTime: return std::make_unique<PlayTimeGoal>(config, progress);
        case MissionType::RoomPrestige: return std::make_unique<RoomPrestigeGoal>(config, context);
        // EmptyGoal stands at 0 of 0, which the first check in Set takes as reached, so a mission
        // of such a kind completes as soon as it is set.
        default: return std::make_unique<EmptyGoal>();
    }
}

}  // namespace

// Runs one mission at a time: Set builds its goal, OnProgressChanged follows it to the target, and
// Collect pays the reward. The empty goal has to exist first, because SetDefault reaches
// ReplaceGoal, which uses _goal without a check.
Mission::Mission(const Data::MissionStateData& stateData, const MissionContext& context)
    : _progress(stateData.Progress), _goal(std::make_unique<EmptyGoal>()), _context(context) {
    SetDefault();
}

Mission::~Mission() { _goal->ProgressChanged().Remove(this, &Mission::OnProgressChanged); }

void Mission::SetIsCompleted(bool isCompleted) {
    // Only the step from not completed to completed raises the event. The flag is stored before
    // that, so a handler calling Collect passes its check.
    const bool changed = isCompleted && !_isCompleted;
    _isCompleted = isCompleted;
    if (changed) _completed.Raise();
}

void Mission::ReplaceGoal(std::unique_ptr<IGoal> goal) {
    _goal->ProgressChanged().Remove(this, &Mission::OnProgressChanged);
    // Kept, not destroyed: a Completed handler that sets the next mission runs inside the old
    // goal's SetProgress, which still has to return into that object.
    _replacedGoals.push_back(std::move(_goal));
    _goal = std::move(goal);
}

// Leaves _progress alone, so progress loaded from a save is still there for the next Set.
void Mission::SetDefault() {
    ReplaceGoal(std::make_unique<EmptyGoal>());
    _isCompleted = false;
    Changed.Raise();
}

void Mission::Set(const Data::MissionConfig& config) {
    _config = config;
    _isCompleted = false;
    ReplaceGoal(CreateGoal(config, _progress, _context));
    _goal->ProgressChanged().Add(this, &Mission::OnProgressChanged);
    // The goal may have raised its progress in its constructor, before the subscription above, so
    // its state is passed on by hand. A room already open completes the mission here, before
    // Changed is raised.
    OnProgressChanged(_goal->Progress(), _goal->TargetProgress());
    Changed.Raise();
}

void Mission::OnProgressChanged(double progress, double target) {
    const bool reached = progress >= target;
    // Listeners see at most the target: 4 of 3 items goes out as 3 of 3, while the goal itself
    // keeps 4.
    if (reached) progress = target;
    ProgressChanged.Raise(progress, target);
    if (!reached) return;
    // Has to precede SetIsCompleted: a Completed handler may replace _goal, and a later removal
    // would detach the new goal.
    _goal->ProgressChanged().Remove(this, &Mission::OnProgressChanged);
    SetIsCompleted(true);
}

void Mission::Collect() {
    if (!_isCompleted || !_config) return;
    auto* accrual = Game::Purchasing::Reward::RewardAccrual::Instance();
    if (!accrual) {
        Engine::Log::Warning("mission ", _config->Id, ": there is no reward accrual to pay the reward; not collected");
        // The mission stays completed with its goal untouched, so Collect can be tried again.
        return;
    }
    accrual->Accrue(_config->RewardType, _config->RewardCount);
    // Lets the next play-time goal start from 0.
    _progress = 0.0;
    // Done before Collected, whose handlers may set the next mission and so put a new goal in
    // _goal.
    _goal->Clear();
    Collected.Raise();
}

Data::MissionStateData Mission::GetStateData() const {
    Data::MissionStateData data;
    data.Id = _config ? _config->Id : 0;
    // Until a mission is set the slot still carries the saved progress, which must survive a save made meanwhile.
    data.Progress = _config ? _goal->Progress() : _progress;
    return data;
}

}  // namespace Game::Core::World::Missions
