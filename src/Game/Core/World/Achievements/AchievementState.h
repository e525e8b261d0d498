// One achievement: followed until its goal completes, then its reward can be received once.
#pragma once

#include <memory>
#include <string>

#include "Game/Core/World/Achievements/Data/AchievementConfig.h"
#include "Game/Core/World/Achievements/Data/AchievementStateData.h"
#include "Game/Core/World/Achievements/Goals/IGoal.h"
#include "engine/Core/Event.h"

namespace Game::Core::World::Rooms {
class RoomStateCollection;
}

namespace Game::Core::World::Achievements {

// Open (goal followed) -> completed (Completed once; the goal is no longer followed) -> received.
class AchievementState {
public:
    // A received record is completed at once and follows no goal. Room goals look their room up in `rooms`.
    AchievementState(const Data::AchievementStateData& stateData, const Data::AchievementConfig& config,
                     Rooms::RoomStateCollection& rooms);
    AchievementState(const AchievementState&) = delete;
    AchievementState& operator=(const AchievementState&) = delete;

    Engine::Event<AchievementState*> Completed;
    Engine::Event<> RewardReceived;
    Engine::Event<> ProgressChanged;

    int Id() const { return _id; }
    const Data::AchievementConfig& Config() const { return _config; }
    Goals::IGoal& Goal() { return *_goal; }
    const Goals::IGoal& Goal() const { return *_goal; }
    bool IsCompleted() const { return _isCompleted; }
    bool IsRewardReceived() const { return _isRewardReceived; }
    int TargetProgress() const { return _goal->TargetProgress(); }

    // Pays the reward once: only when completed and not received yet. Without a reward accrual in the scene
    // nothing happens, so the reward is not lost.
    void GetReward();
    Data::AchievementStateData GetStateData() const;

private:
    void SetGoal();
    void SetIsCompleted(bool isCompleted);
    void SetIsRewardReceived(bool isRewardReceived);
    void OnGoalProgressChanged();
    void OnGoalCompleted();

    bool _isCompleted = false;
    bool _isRewardReceived = false;
    int _id = 0;
    Data::AchievementConfig _config;
    Rooms::RoomStateCollection& _rooms;
    std::unique_ptr<Goals::IGoal> _goal;
    // Declared after the goal, so they let go of it before it goes.
    Engine::ScopedConnection<> _goalProgressChanged;
    Engine::ScopedConnection<> _goalCompleted;
};

}  // namespace Game::Core::World::Achievements
