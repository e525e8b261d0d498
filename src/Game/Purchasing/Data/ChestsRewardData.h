// What a chest opening gave: gems, reputation and cards per visitor kind, highest kind id first (not saved).
#pragma once

#include <vector>

#include "Game/Purchasing/Data/ChestRewardData.h"

namespace Game::Purchasing::Data {

struct ChestsRewardData {
    int GemsCount = 0;
    int ReputationCount = 0;
    std::vector<ChestRewardData> VisitorRewards;
};

}  // namespace Game::Purchasing::Data
