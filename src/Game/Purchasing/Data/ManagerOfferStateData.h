// Save record of one manager offer: whether it was bought.
#pragma once

#include "engine/Resources/Json.h"

namespace Game::Purchasing::Data {

struct ManagerOfferStateData {
    int Id = 0;
    bool IsPurchased = false;
};

ENGINE_JSON_RECORD(ManagerOfferStateData, Id, IsPurchased)

}  // namespace Game::Purchasing::Data
