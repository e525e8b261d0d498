// How much of an absence is paid and at what rate.
#include "Game/Core/OfflineEarnings.h"

namespace Game::Core {

using Kelbo::Boosters::Common::Booster;
using Kelbo::Boosters::Groups::FoldingBoosterGroup;

OfflineEarnings::OfflineEarnings(const Data::OfflineEarningsStateData& stateData)
    : _bonusMultiplier(stateData.Multiplier),
      _bonusTime(stateData.Time),
      _multiplierBase(std::make_unique<Booster>(0.0, true)),
      _timeBase(std::make_unique<Booster>(0.0, true)) {
    _tempBonusMultiplier = std::make_unique<FoldingBoosterGroup>(_multiplierBase.get());
    _tempBonusTime = std::make_unique<FoldingBoosterGroup>(_timeBase.get());
}

// The groups hold their base boosters, so they go first.
OfflineEarnings::~OfflineEarnings() {
    _tempBonusTime.reset();
    _tempBonusMultiplier.reset();
}

double OfflineEarnings::Multiplier() const {
    return _bonusMultiplier + _baseMultiplier + _tempBonusMultiplier->Value();
}

double OfflineEarnings::Time() const {
    return _tempBonusTime->Value() + (static_cast<double>(_bonusTime) + _baseTime);
}

}  // namespace Game::Core
