#include "Game/Improved/Data/LevelUpgradableCheck.h"

#include <cmath>

namespace Game::Improved::Data {

void CheckLevelUpgradable(const Engine::ConfigChecker& check, const LevelUpgradableData& levels,
                          const std::string& prefix) {
    check.Require(levels.MaximumLevel >= 1, prefix + "MaximumLevel must be at least 1");
    check.Require(levels.StartLevel >= 0 && levels.StartLevel <= levels.MaximumLevel,
                  prefix + "StartLevel must lie between 0 and MaximumLevel");
    check.Require(std::isfinite(levels.UpgradePrice) && levels.UpgradePrice > 0.0,
                  prefix + "UpgradePrice must be a positive number");
    // The price is a power curve: a factor of 1 makes its sums 0 / 0, and a factor of 0 or below is no curve.
    check.Require(std::isfinite(levels.CoefPrice) && levels.CoefPrice > 0.0 && levels.CoefPrice != 1.0,
                  prefix + "CoefPrice must be a positive number other than 1");
}

}  // namespace Game::Improved::Data
