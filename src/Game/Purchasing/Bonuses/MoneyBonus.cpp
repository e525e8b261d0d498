// A lump of money worth a few minutes of income, offered from time to time.
#include "Game/Purchasing/Bonuses/MoneyBonus.h"

#include "Game/Purchasing/Reward/RewardAccrual.h"
#include "Kelbo/Common/Extensions/Extension.h"
#include "engine/System/Log.h"

namespace Game::Purchasing::Bonuses {

// Times the offer by the wall clock and prices it on request. The offer is ready once
// _nextOfferTime is reached, and OnWatched and OnCanceled each push that time forward by their own
// pause. A new object starts with the canceled pause.
MoneyBonus::MoneyBonus(const Reward::RewardAccrual* rewardAccrual)
    : _rewardAccrual(rewardAccrual),
      _nextOfferTime(Engine::WallClock::Now() + Engine::WallClock::FromSeconds(_canceledPauseTimeSeconds)) {}

bool MoneyBonus::IsReady() const { return Engine::WallClock::Now() >= _nextOfferTime; }

double MoneyBonus::GetReward() const {
    const IProfitCalculator* calculator = _rewardAccrual ? _rewardAccrual->MoneyProfitCalculator() : nullptr;
    if (!calculator) {
        Engine::Log::Warning("money bonus: no money calculator before the game state is loaded");
        return 0.0;
    }
    // The minutes are drawn on each call, so asking twice for one offer can give two different
    // sums.
    return calculator->Calculate(Kelbo::Common::Extensions::Extension::GetRandom(_multiplierMinutes));
}

void MoneyBonus::OnWatched() {
    _nextOfferTime = Engine::WallClock::Now() + Engine::WallClock::FromSeconds(_pauseTimeSeconds);
    Watched.Raise();
}

void MoneyBonus::OnCanceled() {
    // A cancel during a running pause neither moves the next offer nor raises the event.
    if (!IsReady()) return;
    _nextOfferTime = Engine::WallClock::Now() + Engine::WallClock::FromSeconds(_canceledPauseTimeSeconds);
    Watched.Raise();
}

}  // namespace Game::Purchasing::Bonuses
