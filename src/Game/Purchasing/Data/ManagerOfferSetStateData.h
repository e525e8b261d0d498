// Save record of every manager offer.
#pragma once

#include <vector>

#include "Game/Purchasing/Data/ManagerOfferStateData.h"
#include "engine/Resources/Json.h"

namespace Game::Purchasing::Data {

struct ManagerOfferSetStateData {
    std::vector<ManagerOfferStateData> Managers;
};

ENGINE_JSON_RECORD(ManagerOfferSetStateData, Managers)

}  // namespace Game::Purchasing::Data
