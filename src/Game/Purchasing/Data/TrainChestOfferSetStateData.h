// Save record of the chest offers: the free chest keys and the free chest.
#pragma once

#include "Game/Purchasing/Data/FreeTrainChestStateData.h"
#include "engine/Resources/Json.h"

namespace Game::Purchasing::Data {

struct TrainChestOfferSetStateData {
    int FreeKeysCount = 0;
    FreeTrainChestStateData FreeTrainChest;
};

ENGINE_JSON_RECORD(TrainChestOfferSetStateData, FreeKeysCount, FreeTrainChest)

}  // namespace Game::Purchasing::Data
