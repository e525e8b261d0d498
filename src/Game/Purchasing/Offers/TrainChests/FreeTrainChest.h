// The free chest: opened by a watched advertisement a few times a day, with a wall-clock pause between two, or by
// chest keys.
#pragma once

#include "Game/Purchasing/Configs/FreeChestConfig.h"
#include "Game/Purchasing/Data/ChestsRewardData.h"
#include "Game/Purchasing/Data/FreeTrainChestStateData.h"
#include "Kelbo/Time/Timer/TimeTimer.h"
#include "engine/Core/Event.h"

namespace Game::Purchasing::Reward {
class RewardAccrual;
}

namespace Game::Purchasing::Offers::TrainChests {

class FreeTrainChest {
public:
    // A save from an earlier local day (or none) starts with the day's full count; the pause timer resumes only if
    // it was running and its end is still ahead. The reward accrual is not owned and must outlive the chest;
    // without one the chest cannot be opened.
    FreeTrainChest(const Data::FreeTrainChestStateData& stateData, const Configs::FreeChestConfig& config,
                   Reward::RewardAccrual* rewardAccrual);
    FreeTrainChest(const FreeTrainChest&) = delete;
    FreeTrainChest& operator=(const FreeTrainChest&) = delete;

    // Raised with what an opening gave.
    Engine::Event<const Data::ChestsRewardData&> Purchased;

    const Configs::FreeChestConfig& Config() const { return _config; }
    // Advertisement chests left today; never below 0.
    int ChestsLeftCount() const { return _chestsLeftCount; }
    // The wait before the next advertisement chest.
    Kelbo::Time::Timer::TimeTimer& PauseTimer() { return _pauseTimer; }
    const Kelbo::Time::Timer::TimeTimer& PauseTimer() const { return _pauseTimer; }

    // An advertisement chest can be given now: some are left today, no pause runs and there is a reward accrual.
    bool CanAdsPurchase() const;
    // After a watched advertisement: starts the pause, counts the chest and opens it. Refused (false, nothing
    // given) when CanAdsPurchase is false.
    bool AdsPurchase();
    // After the row has spent `count` chest keys. Without a reward accrual nothing opens (reported as an error).
    void Purchase(int count);

    Data::FreeTrainChestStateData GetStateData() const;

private:
    Configs::FreeChestConfig _config;
    Reward::RewardAccrual* _rewardAccrual;
    int _chestsLeftCount = 0;
    Kelbo::Time::Timer::TimeTimer _pauseTimer;
};

}  // namespace Game::Purchasing::Offers::TrainChests
