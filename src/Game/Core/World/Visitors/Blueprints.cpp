// The cards of one visitor kind.
#include "Game/Core/World/Visitors/Blueprints.h"

#include <algorithm>
#include <cstdint>

namespace Game::Core::World::Visitors {

using Kelbo::Common::Increments::DoubleLinearIncrement;
using Kelbo::Common::Increments::IntLinearIncrement;

Blueprints::Blueprints(const Data::BlueprintsStateData& stateData, const Trains::Data::BlueprintsConfig& config)
    : _config(config),
      _level(std::clamp(stateData.Level, 0, std::max(config.MaximumLevel, 0)), config.MaximumLevel),
      _currency(std::max(stateData.InStock, 0)) {
    _bonusCurve = std::make_unique<DoubleLinearIncrement>(&_level, config.Bonus, config.IncreaseBonus, true);
    _bonus = std::make_unique<Kelbo::Boosters::IncrementalBooster>(_bonusCurve.get(), true);
    _upgradePrice =
        std::make_unique<IntLinearIncrement>(&_level, config.UpgradePrice, config.IncreaseUpgradePrice, true);
    _progressInStock = std::make_unique<StockProgress>(&_currency, _upgradePrice.get(), true);
}

int Blueprints::NeededToMaximum() const {
    const int level = _level.Value();
    if (level >= _config.MaximumLevel) return 0;
    // Reaching level i costs UpgradePrice + IncreaseUpgradePrice x (i - 1). The configuration check keeps the
    // full sum well inside an int; 64 bits keep the subtraction of a large stock exact.
    std::int64_t cards = 0;
    for (int i = level + 1; i <= _config.MaximumLevel; ++i)
        cards += _config.UpgradePrice + static_cast<std::int64_t>(_config.IncreaseUpgradePrice) * (i - 1);
    cards -= _currency.Value();
    return static_cast<int>(std::max<std::int64_t>(cards, INT32_MIN));
}

Data::BlueprintsStateData Blueprints::GetStateData() const { return {_level.Value(), _currency.Value()}; }

}  // namespace Game::Core::World::Visitors
