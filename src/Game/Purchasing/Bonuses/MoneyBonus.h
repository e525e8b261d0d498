// A lump of money worth 8 to 11 minutes of the station's income, offered again a while after it was taken or refused.
#pragma once

#include "engine/Core/Event.h"
#include "engine/Math/Math.h"
#include "engine/System/WallClock.h"

namespace Game::Purchasing::Reward {
class RewardAccrual;
}

namespace Game::Purchasing::Bonuses {

class MoneyBonus {
public:
    // Seconds before the next offer once this one was taken, and once it was refused (also the wait at start).
    static constexpr int _pauseTimeSeconds = 120;
    static constexpr int _canceledPauseTimeSeconds = 60;

    // The first offer is ready a minute after start. The reward accrual (not owned) holds the money calculator.
    explicit MoneyBonus(const Reward::RewardAccrual* rewardAccrual);

    // Raised when the offer was taken, or refused while it was ready.
    Engine::Event<> Watched;

    // Range of the minutes of income given, both ends included.
    Engine::Vector2 MultiplierMinutes() const { return _multiplierMinutes; }

    bool IsReady() const;
    // A fresh draw on every call: the window keeps the one it shows. 0 before the game state is loaded.
    double GetReward() const;
    void OnWatched();
    // Only while the offer is ready.
    void OnCanceled();

private:
    Engine::Vector2 _multiplierMinutes{8.0f, 11.0f};
    const Reward::RewardAccrual* _rewardAccrual;
    Engine::Instant _nextOfferTime;
};

}  // namespace Game::Purchasing::Bonuses
