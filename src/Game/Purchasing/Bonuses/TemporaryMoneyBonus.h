// Income x2 while a wall-clock timer runs; watched ads extend it and it carries over restarts.
#pragma once

#include "Game/Purchasing/Data/TemporaryMoneyBonusStateData.h"
#include "Kelbo/Boosters/Common/Booster.h"
#include "Kelbo/Time/Timer/TimeTimer.h"

namespace Game::Purchasing::Bonuses {

class TemporaryMoneyBonus {
public:
    // Seconds one activation adds.
    static constexpr int BonusTime = 1200;

    // The timer resumes only if it was running and its end is still ahead.
    explicit TemporaryMoneyBonus(const Data::TemporaryMoneyBonusStateData& stateData);
    ~TemporaryMoneyBonus();
    TemporaryMoneyBonus(const TemporaryMoneyBonus&) = delete;
    TemporaryMoneyBonus& operator=(const TemporaryMoneyBonus&) = delete;

    Kelbo::Time::Timer::TimeTimer& Timer() { return _timer; }
    const Kelbo::Time::Timer::TimeTimer& Timer() const { return _timer; }
    // A factor of 2, active exactly while the timer runs.
    Kelbo::Boosters::Common::IBooster<>& MoneyBonus() { return _moneyBonus; }
    const Kelbo::Boosters::Common::IBooster<>& MoneyBonus() const { return _moneyBonus; }

    // Starts the timer for BonusTime seconds, or moves its end that much later.
    void Activate();
    // The same with the given seconds; an amount that is not a positive number changes nothing.
    void Activate(double seconds);

    Data::TemporaryMoneyBonusStateData GetStateData() const;

private:
    void OnStarted();
    void OnStopped();

    Kelbo::Boosters::Common::Booster _moneyBonus{2.0, false};
    Kelbo::Time::Timer::TimeTimer _timer;
};

}  // namespace Game::Purchasing::Bonuses
