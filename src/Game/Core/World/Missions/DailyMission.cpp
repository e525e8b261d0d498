// One of today's daily missions.
#include "Game/Core/World/Missions/DailyMission.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Game/Core/World/Departure/DeptPointStateCollection.h"
#include "Game/Core/World/Missions/Goals/BusinessProfitGoal.h"
#include "Game/Core/World/Missions/Goals/EmptyGoal.h"
#include "Game/Core/World/Missions/Goals/PlayTimeGoal.h"
#include "Game/Core/World/Missions/Goals/VisitorsServedGoal.h"
#include "Game/Core/World/Rooms/Data/RoomConfigLoader.h"
#include "Game/Core/World/Rooms/RoomStateCollection.h"
#include "Game/Purchasing/Bonuses/TemporaryMoneyBonus.h"
#include "Game/Purchasing/Reward/Profit/ProfitRate.h"
#include "Game/Purchasing/Reward/RewardAccrual.h"
#include "engine/System/Log.h"

namespace Game::Core::World::Missions {

using Data::MissionType;

namespace {

// Runs one daily mission from its saved or fresh record to the payout. Set computes the target for
// a new profit or visitors mission, builds the goal and subscribes to it. The goal then drives
// OnProgressChanged, which marks the mission completed on reaching the target, and Collect pays
// the reward after that. Targets are worked out from room, departure and bonus figures read
// through the context, where a missing room counts as zero flow.
double FlowOf(const MissionContext& context, int roomId) {
    const Rooms::RoomState* room = context.Rooms ? context.Rooms->GetItem(roomId) : nullptr;
    return room ? room->Service().Flow().Value() : 0.0;
}

// Finite even for a huge factor, so the target can always be saved and shown.
double Finite(double value) {
    // NaN needs its own test because std::clamp would hand it back unchanged. Infinities are
    // clamped to the largest double.
    constexpr double largest = std::numeric_limits<double>::max();
    return std::isnan(value) ? 0.0 : std::clamp(value, -largest, largest);
}

}  // namespace

DailyMission::DailyMission(const Data::DailyMissionStateData& stateData, const MissionContext& context)
    : _isCollected(stateData.IsCollected),
      _isCompleted(stateData.IsCompleted),
      _progress(stateData.Progress),
      _targetProgress(stateData.TargetProgress),
      _goal(std::make_unique<Goals::EmptyGoal>()),
      _context(context) {}

// The body runs before the members are destroyed, so the goal still exists here. The handler may
// already be gone, or never have been added for an empty mission.
DailyMission::~DailyMission() { _goal->ProgressChanged().Remove(this, &DailyMission::OnProgressChanged); }

double DailyMission::VisitorsTarget(const MissionContext& context, const Data::MissionConfig& config) {
    // With a flow of 12.7 and a factor of 3 the target is trunc(76.2) = 76. A missing or idle room
    // falls back to the floor, giving 10 x 2 x 3 = 60.
    const double flow = std::max(FlowOf(context, VisitorsRoomId), VisitorsFloor);
    return Finite(std::trunc(flow * 2.0 * config.TargetProgress));
}

double DailyMission::ProfitTarget(const MissionContext& context, const Data::MissionConfig& config) {
    Game::Purchasing::Reward::Profit::ProfitRateInputs inputs;
    if (context.Rooms) inputs.RoomsProfitPerHour = context.Rooms->ProfitPerHour().Value();
    inputs.EntranceFlow = FlowOf(context, Rooms::Data::RoomConfigLoader::TicketsRoomId);
    if (context.DeptPoints) {
        inputs.PassangersPerHour = context.DeptPoints->PassangersPerHour().Value();
        inputs.DeptProfitPerHour = context.DeptPoints->ProfitPerHour().Value();
    }
    // A bonus that is not running now leaves BonusFactor at its default, just as an absent
    // collection leaves its inputs at theirs.
    if (context.MoneyBonus && context.MoneyBonus->Timer().IsActive())
        inputs.BonusFactor = context.MoneyBonus->MoneyBonus().Value();
    return Finite(Game::Purchasing::Reward::Profit::ProfitRate(inputs, ProfitFloor) * config.TargetProgress);
}

void DailyMission::SetIsCompleted(bool isCompleted) {
    // The change is worked out before the flag is stored and the event is raised after, so
    // listeners already see the new state. Setting true twice, or setting false, raises nothing.
    const bool changed = isCompleted && !_isCompleted;
    _isCompleted = isCompleted;
    if (changed) Completed.Raise();
}

void DailyMission::SetIsCollected(bool isCollected) {
    const bool changed = isCollected && !_isCollected;
    _isCollected = isCollected;
    if (changed) Collected.Raise();
}

void DailyMission::Set(const Data::MissionConfig& config, bool isNew) {
    if (isNew) {
        _isCollected = false;
        _isCompleted = false;
    }
    // Stored before the kind is examined, so even a mission that ends up empty saves its config id
    // and can be matched again by DailyMissions::Restore.
    _config = config;
    _isEmpty = false;
    switch (config.MissionType) {
        case MissionType::VisitorServed:
            if (isNew) _targetProgress = VisitorsTarget(_context, config);
            _goal = std::make_unique<Goals::VisitorsServedGoal>(config, _progress, _targetProgress, _context);
            break;
        case MissionType::BusinessProfit:
            if (isNew) _targetProgress = ProfitTarget(_context, config);
            _goal = std::make_unique<Goals::BusinessProfitGoal>(config, _progress, _targetProgress, _context);
            break;
        case MissionType::PlayTime:
            // Play time resumes from whole seconds, so a saved 59.8 continues from 59. The goal
            // takes its target from the config, not from _targetProgress.
            _goal = std::make_unique<Goals::PlayTimeGoal>(config, std::trunc(_progress));
            break;
        default:
            _isEmpty = true;
            return;
    }
    _goal->ProgressChanged().Add(this, &DailyMission::OnProgressChanged);
    // Subscribing reports only later changes, so the starting state is pushed by hand. A restored
    // mission already at its target is unsubscribed here, and Completed is not raised again if its
    // record was already marked completed.
    OnProgressChanged(_goal->Progress(), _goal->TargetProgress());
}

void DailyMission::OnProgressChanged(double progress, double target) {
    const bool reached = progress >= target;
    // Listeners never see more than the target: 80 of 76 is reported as 76 of 76.
    if (reached) progress = target;
    ProgressChanged.Raise(progress, target);
    if (!reached) return;
    // Unsubscribing comes before completion is announced, so further goal changes no longer reach
    // this mission. Progress listeners have had the final value by the time Completed is raised.
    _goal->ProgressChanged().Remove(this, &DailyMission::OnProgressChanged);
    SetIsCompleted(true);
}

void DailyMission::Collect() {
    if (!_isCompleted || _isCollected) return;
    auto* accrual = Game::Purchasing::Reward::RewardAccrual::Instance();
    if (!accrual) {
        Engine::Log::Warning("daily mission ", _config.Id, ": there is no reward accrual to pay the reward; not collected");
        return;
    }
    accrual->Accrue(_config.RewardType, _config.RewardCount);
    SetIsCollected(true);
}

Data::DailyMissionStateData DailyMission::GetStateData() const {
    Data::DailyMissionStateData data;
    data.ConfigId = _config.Id;
    data.IsCompleted = _isCompleted;
    data.IsCollected = _isCollected;
    // Read from the goal, which follows the play; _progress keeps the value the mission was
    // constructed with.
    data.Progress = _goal->Progress();
    data.TargetProgress = _goal->TargetProgress();
    return data;
}

}  // namespace Game::Core::World::Missions
