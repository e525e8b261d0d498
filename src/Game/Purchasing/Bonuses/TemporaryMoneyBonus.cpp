// Income x2 while a wall-clock timer runs.
#include "Game/Purchasing/Bonuses/TemporaryMoneyBonus.h"

#include <cmath>

namespace Game::Purchasing::Bonuses {

TemporaryMoneyBonus::TemporaryMoneyBonus(const Data::TemporaryMoneyBonusStateData& stateData) {
    _timer.Started().Add(this, &TemporaryMoneyBonus::OnStarted);
    _timer.Stopped().Add(this, &TemporaryMoneyBonus::OnStopped);
    // Restored after subscribing, so a timer that resumes switches the booster on through its Started.
    _timer.Add(stateData.TimerData);
}

TemporaryMoneyBonus::~TemporaryMoneyBonus() {
    _timer.Started().Remove(this, &TemporaryMoneyBonus::OnStarted);
    _timer.Stopped().Remove(this, &TemporaryMoneyBonus::OnStopped);
}

void TemporaryMoneyBonus::Activate() { Activate(BonusTime); }

void TemporaryMoneyBonus::Activate(double seconds) {
    if (!std::isfinite(seconds) || seconds <= 0.0) return;
    _timer.Add(seconds);
}

Data::TemporaryMoneyBonusStateData TemporaryMoneyBonus::GetStateData() const { return {_timer.GetData()}; }

void TemporaryMoneyBonus::OnStarted() { _moneyBonus.SetActive(true); }

void TemporaryMoneyBonus::OnStopped() { _moneyBonus.SetActive(false); }

}  // namespace Game::Purchasing::Bonuses
