// The checks every configured level range and price curve passes at load.
#pragma once

#include <string>

#include "Game/Improved/Data/LevelUpgradableData.h"
#include "engine/Resources/ConfigChecker.h"

namespace Game::Improved::Data {

// Fails through `check`; each message starts with `prefix` (for example "TrustLevel: ").
void CheckLevelUpgradable(const Engine::ConfigChecker& check, const LevelUpgradableData& levels,
                          const std::string& prefix = {});

}  // namespace Game::Improved::Data
