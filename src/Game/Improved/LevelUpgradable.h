// The level of an improvable object with the price of its next level.
#pragma once

#include "Game/Improved/Data/LevelUpgradableData.h"
#include "Kelbo/Common/Increments/DoublePowerIncrement.h"
#include "Kelbo/Common/Upgrade/Level.h"

namespace Game::Improved {

class LevelUpgradable {
public:
    // The saved level is held between StartLevel and MaximumLevel.
    LevelUpgradable(int level, const Data::LevelUpgradableData& data);
    LevelUpgradable(const LevelUpgradable&) = delete;
    LevelUpgradable& operator=(const LevelUpgradable&) = delete;

    Kelbo::Common::Upgrade::Level& Level() { return _level; }
    const Kelbo::Common::Upgrade::Level& Level() const { return _level; }
    // Price of the step from the current level to the next: UpgradePrice x CoefPrice^level.
    Kelbo::Common::Increments::DoublePowerIncrement& UpgradePrice() { return _upgradePrice; }
    const Kelbo::Common::Increments::DoublePowerIncrement& UpgradePrice() const { return _upgradePrice; }

    // One level up; at the maximum the level stays and its change is still announced.
    void Upgrade();
    void SetLevel(int value);

private:
    Kelbo::Common::Upgrade::Level _level;
    Kelbo::Common::Increments::DoublePowerIncrement _upgradePrice;
};

}  // namespace Game::Improved
