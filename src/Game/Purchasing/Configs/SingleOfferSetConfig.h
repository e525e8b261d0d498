// Configuration of one store section: its heading, how it is paid and its offers in display order.
#pragma once

#include <string>
#include <vector>

#include "Game/Purchasing/Configs/SingleOfferConfig.h"
#include "Game/Purchasing/Data/PaymentType.h"
#include "engine/Resources/Json.h"

namespace Game::Purchasing::Configs {

struct SingleOfferSetConfig {
    // Asset name inside a store folder.
    static constexpr const char* AssetName = "SingleOfferSetConfig";

    int Id = 0;
    std::string Name;  // localization key of the heading
    Data::PaymentType PaymentType = Data::PaymentType::Null;
    std::vector<SingleOfferConfig> Offers;
};

ENGINE_JSON_RECORD(SingleOfferSetConfig, Id, Name, PaymentType, Offers)

}  // namespace Game::Purchasing::Configs
