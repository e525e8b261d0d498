// The level of an improvable object with the price of its next level.
#include "Game/Improved/LevelUpgradable.h"

#include <algorithm>

namespace Game::Improved {

LevelUpgradable::LevelUpgradable(int level, const Data::LevelUpgradableData& data)
    : _level(std::min(data.MaximumLevel, std::max(level, data.StartLevel)), data.MaximumLevel),
      _upgradePrice(&_level, data.UpgradePrice, data.CoefPrice, true) {}

void LevelUpgradable::Upgrade() { _level.Upgrade(1); }

void LevelUpgradable::SetLevel(int value) { _level.Set(value); }

}  // namespace Game::Improved
