// The cards of one visitor kind: the card level, the cards in stock, the next level's price and the bonus.
#pragma once

#include <memory>

#include "Game/Core/World/Trains/Data/BlueprintsConfig.h"
#include "Game/Core/World/Visitors/Data/BlueprintsStateData.h"
#include "Kelbo/Boosters/IncrementalBooster.h"
#include "Kelbo/Common/Currency/IntCurrency.h"
#include "Kelbo/Common/Increments/DoubleLinearIncrement.h"
#include "Kelbo/Common/Increments/IntLinearIncrement.h"
#include "Kelbo/Common/Progress/IntChangeableProgress.h"
#include "Kelbo/Common/Upgrade/Level.h"

namespace Game::Core::World::Visitors {

class Blueprints {
public:
    using StockProgress = Kelbo::Common::Progress::IntChangeableProgress<Kelbo::Common::Increments::IntLinearIncrement>;

    // The saved level is held between 0 and MaximumLevel; a negative saved stock (a damaged save) reads as 0.
    Blueprints(const Data::BlueprintsStateData& stateData, const Trains::Data::BlueprintsConfig& config);
    Blueprints(const Blueprints&) = delete;
    Blueprints& operator=(const Blueprints&) = delete;

    // Bonus + IncreaseBonus x card level; always active.
    Kelbo::Boosters::IncrementalBooster& Bonus() { return *_bonus; }
    const Kelbo::Boosters::IncrementalBooster& Bonus() const { return *_bonus; }
    Kelbo::Common::Upgrade::Level& Level() { return _level; }
    const Kelbo::Common::Upgrade::Level& Level() const { return _level; }
    // Cards for the next level: UpgradePrice + IncreaseUpgradePrice x card level.
    Kelbo::Common::Increments::IntLinearIncrement& UpgradePrice() { return *_upgradePrice; }
    const Kelbo::Common::Increments::IntLinearIncrement& UpgradePrice() const { return *_upgradePrice; }
    // The cards in stock.
    Kelbo::Common::Currency::IntCurrency& Currency() { return _currency; }
    const Kelbo::Common::Currency::IntCurrency& Currency() const { return _currency; }
    // The stock toward the next level's price; the stock may exceed it.
    StockProgress& ProgressInStock() { return *_progressInStock; }
    const StockProgress& ProgressInStock() const { return *_progressInStock; }

    const Trains::Data::BlueprintsConfig& Config() const { return _config; }
    // Cards still to collect for the maximum level: the prices of every level still to reach, less the stock;
    // 0 at the maximum, below 0 when the stock already covers everything.
    int NeededToMaximum() const;

    Data::BlueprintsStateData GetStateData() const;

private:
    Trains::Data::BlueprintsConfig _config;
    Kelbo::Common::Upgrade::Level _level;
    std::unique_ptr<Kelbo::Common::Increments::DoubleLinearIncrement> _bonusCurve;
    std::unique_ptr<Kelbo::Boosters::IncrementalBooster> _bonus;
    std::unique_ptr<Kelbo::Common::Increments::IntLinearIncrement> _upgradePrice;
    Kelbo::Common::Currency::IntCurrency _currency;
    // Last, so it lets go of the stock and the price before they go.
    std::unique_ptr<StockProgress> _progressInStock;
};

}  // namespace Game::Core::World::Visitors
