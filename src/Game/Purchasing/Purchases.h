// The store's state: gem packs, chest packs and the free chest, managers, ad bonuses and ad removal.
#pragma once

#include <memory>

#include "Game/Purchasing/Bonuses/AdsBonuses.h"
#include "Game/Purchasing/Configs/StoreConfigLoader.h"
#include "Game/Purchasing/Data/PurchasesStateData.h"
#include "Game/Purchasing/Offers/Managers/ManagerOfferSet.h"
#include "Game/Purchasing/Offers/SingleOfferSet.h"
#include "Game/Purchasing/Offers/TrainChests/ChestOfferSet.h"
#include "Kelbo/Ads/Disabling/DisabledAds.h"
#include "Kelbo/Common/Singleton.h"
#include "Kelbo/Common/Values/IntValue.h"
#include "engine/Core/Event.h"

namespace Game::Purchasing::Reward {
class RewardAccrual;
}

namespace Game::Purchasing {

class Purchases : public Kelbo::Common::Singleton<Purchases> {
public:
    // Loads and checks the store's assets (Engine::ResourceError on a bad one) and pays through the scene's reward
    // accrual, which should already exist: without it an error is logged and purchases pay nothing.
    explicit Purchases(const Data::PurchasesStateData& stateData);
    // Over configurations already loaded and a given reward accrual (not owned; it must outlive the store).
    Purchases(const Data::PurchasesStateData& stateData, const Configs::StoreConfigs& configs,
              Reward::RewardAccrual* rewardAccrual);
    ~Purchases();
    Purchases(const Purchases&) = delete;
    Purchases& operator=(const Purchases&) = delete;

    // Nothing raises it yet: purchases are counted by nobody.
    Engine::Event<> Purchased;

    Kelbo::Common::Values::IntValue& PurchaseCounter() { return _purchaseCounter; }
    Kelbo::Ads::Disabling::DisabledAds& DisabledAds() { return *_disabledAds; }
    Bonuses::AdsBonuses& AdsBonuses() { return *_adsBonuses; }
    Offers::SingleOfferSet& Gems() { return *_gems; }
    Offers::Managers::ManagerOfferSet& Managers() { return *_managers; }
    Offers::TrainChests::ChestOfferSet& Chests() { return *_chests; }

    Data::PurchasesStateData GetStateData() const;

private:
    Kelbo::Common::Values::IntValue _purchaseCounter{0};
    std::unique_ptr<Kelbo::Ads::Disabling::DisabledAds> _disabledAds;
    std::unique_ptr<Bonuses::AdsBonuses> _adsBonuses;
    std::unique_ptr<Offers::SingleOfferSet> _gems;
    std::unique_ptr<Offers::Managers::ManagerOfferSet> _managers;
    std::unique_ptr<Offers::TrainChests::ChestOfferSet> _chests;
};

}  // namespace Game::Purchasing
