// The free chest opened by advertisements or keys.
#include "Game/Purchasing/Offers/TrainChests/FreeTrainChest.h"

#include <algorithm>
#include <cstdint>
#include <tuple>

#include "Game/Purchasing/Reward/RewardAccrual.h"
#include "engine/System/Log.h"
#include "engine/System/WallClock.h"

namespace Game::Purchasing::Offers::TrainChests {
namespace {

// True when the saved file time falls on an earlier local calendar day than today. The date is kept between 1601
// and the year 9999, so a damaged record cannot overflow the conversion.
bool IsEarlierDay(std::int64_t savedFileTime) {
    constexpr std::int64_t latest = 2'650'467'743'999'999'999LL;
    const Engine::CivilTime saved =
        Engine::WallClock::ToLocal(Engine::WallClock::FromFileTime(std::clamp<std::int64_t>(savedFileTime, 0, latest)));
    const Engine::CivilTime today = Engine::WallClock::ToLocal(Engine::WallClock::Now());
    // The tuples compare year first, then month, then day, so 31 December sorts before 1 January
    // of the next year. A save dated today or later is not earlier and keeps its count.
    return std::tie(saved.year, saved.month, saved.day) < std::tie(today.year, today.month, today.day);
}

}  // namespace

// With 5 chests a day, a save from yesterday with 0 left starts at 5, while one from today stays
// at 0. A file time of 0 converts to a date around 1601, so it counts as an earlier day and gets
// the full count.
FreeTrainChest::FreeTrainChest(const Data::FreeTrainChestStateData& stateData, const Configs::FreeChestConfig& config,
                               Reward::RewardAccrual* rewardAccrual)
    : _config(config),
      _rewardAccrual(rewardAccrual),
      _chestsLeftCount(IsEarlierDay(stateData.UpdateData) ? config.CountChestPerDay
                                                          : std::max(stateData.ChestsLeftCount, 0)),
      _pauseTimer(stateData.PauseTime) {}

bool FreeTrainChest::CanAdsPurchase() const {
    return _rewardAccrual && _chestsLeftCount > 0 && !_pauseTimer.IsActive();
}

bool FreeTrainChest::AdsPurchase() {
    if (!CanAdsPurchase()) {
        Engine::Log::Warning("free chest: no advertisement chest now (", _chestsLeftCount, " left today, pause ",
                          _pauseTimer.IsActive() ? "running" : "idle", ")");
        return false;
    }
    // The pause and the count change before the chest opens, so a listener of Purchased that
    // redraws or saves already sees this chest as used: with 1 left, it reads 0.
    _pauseTimer.Add(static_cast<double>(_config.PauseBetweenInSeconds));
    --_chestsLeftCount;
    const Data::ChestsRewardData result = _rewardAccrual->ChestAccrue(1, _config.Compensation);
    Purchased.Raise(result);
    return true;
}

void FreeTrainChest::Purchase(int count) {
    if (!_rewardAccrual) {
        Engine::Log::Error("free chest: ", count, " chests were paid for, but there is no reward accrual to open them");
        return;
    }
    // Chests paid for with keys leave the daily count and the pause alone. A count of 0 or less
    // opens nothing, yet Purchased is still raised with the empty result.
    const Data::ChestsRewardData result = _rewardAccrual->ChestAccrue(count, _config.Compensation);
    Purchased.Raise(result);
}

Data::FreeTrainChestStateData FreeTrainChest::GetStateData() const {
    // The stamp is the moment of saving, not of the last opening; the constructor compares its day
    // with the day of loading.
    return {Engine::WallClock::ToFileTime(Engine::WallClock::Now()), _chestsLeftCount, _pauseTimer.GetData()};
}

}  // namespace Game::Purchasing::Offers::TrainChests
