// Save record of the store: the purchase counter, ad removal and coupons, ad bonuses, managers and chests.
#pragma once

#include "Game/Purchasing/Data/AdsBonusesStateData.h"
#include "Game/Purchasing/Data/ManagerOfferSetStateData.h"
#include "Game/Purchasing/Data/TrainChestOfferSetStateData.h"
#include "Kelbo/Ads/Disabling/DisabledAdsStateData.h"
#include "engine/Resources/Json.h"

namespace Game::Purchasing::Data {

struct PurchasesStateData {
    int PurchaseCounterValue = 0;
    Kelbo::Ads::Disabling::DisabledAdsStateData DisabledAds;
    AdsBonusesStateData AdsBonuses;
    ManagerOfferSetStateData Managers;
    TrainChestOfferSetStateData Chests;
};

ENGINE_JSON_RECORD(PurchasesStateData, PurchaseCounterValue, DisabledAds, AdsBonuses, Managers, Chests)

}  // namespace Game::Purchasing::Data
