// The store's state, built and saved with the game.
#include "Game/Purchasing/Purchases.h"

#include "Game/Purchasing/Reward/RewardAccrual.h"
#include "engine/System/Log.h"

namespace Game::Purchasing {
namespace {

// Assembles the parts of the store from one saved record and one set of configurations, and
// gathers their states back into such a record. The same reward accrual is handed to the ad
// bonuses, gem packs and chests, while the managers get none because they apply their own bonuses.
// A missing accrual is logged here and passed on as null, so the store can still be built.
Reward::RewardAccrual* SceneRewardAccrual() {
    Reward::RewardAccrual* accrual = Reward::RewardAccrual::Instance();
    if (!accrual) Engine::Log::Error("store: the start-up scene has no reward accrual; purchases will pay nothing");
    return accrual;
}

}  // namespace

// The two arguments may be evaluated in either order, so loading the configurations must not
// depend on the accrual lookup.
Purchases::Purchases(const Data::PurchasesStateData& stateData)
    : Purchases(stateData, Configs::StoreConfigLoader::Load(), SceneRewardAccrual()) {}

Purchases::Purchases(const Data::PurchasesStateData& stateData, const Configs::StoreConfigs& configs,
                     Reward::RewardAccrual* rewardAccrual) {
    SetInstance(this);
    _purchaseCounter.Set(stateData.PurchaseCounterValue);
    _disabledAds = std::make_unique<Kelbo::Ads::Disabling::DisabledAds>(stateData.DisabledAds);
    _adsBonuses = std::make_unique<Bonuses::AdsBonuses>(stateData.AdsBonuses, rewardAccrual);
    _gems = std::make_unique<Offers::SingleOfferSet>(configs.Gems, rewardAccrual);
    _managers = std::make_unique<Offers::Managers::ManagerOfferSet>(stateData.Managers, configs.Managers);
    _chests = std::make_unique<Offers::TrainChests::ChestOfferSet>(stateData.Chests, configs.Chests, configs.FreeChest,
                                                                   rewardAccrual);
}

Purchases::~Purchases() = default;

Data::PurchasesStateData Purchases::GetStateData() const {
    // The gem packs are absent from the record: they come wholly from the configuration and keep
    // no state.
    Data::PurchasesStateData data;
    data.PurchaseCounterValue = _purchaseCounter.Value();
    data.DisabledAds = _disabledAds->GetStateData();
    data.AdsBonuses = _adsBonuses->GetStateData();
    data.Managers = _managers->GetStateData();
    data.Chests = _chests->GetStateData();
    return data;
}

}  // namespace Game::Purchasing
