// One achievement.
#include "Game/Core/World/Achievements/AchievementState.h"

#include "Game/Core/World/Achievements/Goals/EmptyGoal.h"
#include "Game/Core/World/Achievements/Goals/PurchaseRoomGoal.h"
#include "Game/Purchasing/Reward/RewardAccrual.h"
#include "engine/System/Log.h"

namespace Game::Core::World::Achievements {

// Follows one goal, then lets its reward be paid a single time. Both flags start from the saved
// IsRewardReceived, so an achievement that was completed but not received starts open and is
// completed again from its goal. When the goal's Completed event arrives, both connections to it
// are dropped. GetReward then passes the configured reward to the shared accrual and marks it
// received.
AchievementState::AchievementState(const Data::AchievementStateData& stateData,
                                   const Data::AchievementConfig& config, Rooms::RoomStateCollection& rooms)
    : _isCompleted(stateData.IsRewardReceived),
      _isRewardReceived(stateData.IsRewardReceived),
      _id(config.Id),
      _config(config),
      _rooms(rooms) {
    SetGoal();
}

void AchievementState::SetGoal() {
    // Every type other than PurchaseRoom gets an EmptyGoal, so _goal is set in either case. A
    // received achievement needs one too, since GetStateData reads its target progress.
    if (_config.AchievementType == Data::AchievementType::PurchaseRoom)
        _goal = std::make_unique<Goals::PurchaseRoomGoal>(_config, _rooms);
    else
        _goal = std::make_unique<Goals::EmptyGoal>(_config);
    if (_isCompleted) return;
    _goalProgressChanged = _goal->ProgressChanged().Connect(this, &AchievementState::OnGoalProgressChanged);
    // The goal may already be met here. Completed is then raised during construction, before
    // anyone can subscribe, so the owner has to read IsCompleted afterwards.
    SetIsCompleted(_goal->IsCompleted());
    if (!_isCompleted) _goalCompleted = _goal->Completed().Connect(this, &AchievementState::OnGoalCompleted);
}

void AchievementState::SetIsCompleted(bool isCompleted) {
    // Only the step from false to true raises the event; setting the same value again stays
    // silent.
    const bool changed = isCompleted && !_isCompleted;
    _isCompleted = isCompleted;
    if (changed) Completed.Raise(this);
}

void AchievementState::SetIsRewardReceived(bool isRewardReceived) {
    const bool changed = isRewardReceived && !_isRewardReceived;
    _isRewardReceived = isRewardReceived;
    if (changed) RewardReceived.Raise();
}

void AchievementState::OnGoalProgressChanged() { ProgressChanged.Raise(); }

void AchievementState::OnGoalCompleted() {
    _goalProgressChanged.Reset();
    _goalCompleted.Reset();
    SetIsCompleted(true);
}

void AchievementState::GetReward() {
    // Checked here and not only in the window, so no caller can pay an achievement twice.
    if (!_isCompleted || _isRewardReceived) return;
    auto* accrual = Game::Purchasing::Reward::RewardAccrual::Instance();
    if (!accrual) {
        Engine::Log::Warning("achievement ", _id, ": there is no reward accrual to pay the reward; not received");
        return;
    }
    // Accrued before it is marked, so RewardReceived listeners run after the reward was handed
    // over.
    accrual->Accrue(_config.RewardType, _config.RewardCount);
    SetIsRewardReceived(true);
}

Data::AchievementStateData AchievementState::GetStateData() const {
    Data::AchievementStateData data;
    data.Id = _id;
    data.TargetProgress = _goal->TargetProgress();
    data.IsRewardReceived = _isRewardReceived;
    return data;
}

}  // namespace Game::Core::World::Achievements
