// The chests section: chest packs sold for gems, the chest keys and the free chest.
#pragma once

#include <memory>
#include <vector>

#include "Game/Purchasing/Configs/FreeChestConfig.h"
#include "Game/Purchasing/Configs/SingleOfferSetConfig.h"
#include "Game/Purchasing/Data/ChestsRewardData.h"
#include "Game/Purchasing/Data/TrainChestOfferSetStateData.h"
#include "Game/Purchasing/Offers/SingleOffer.h"
#include "Game/Purchasing/Offers/TrainChests/FreeTrainChest.h"
#include "Kelbo/Common/Currency/IntCurrency.h"
#include "engine/Core/Event.h"

namespace Game::Purchasing::Offers::TrainChests {

class ChestOfferSet {
public:
    using const_iterator = std::vector<SingleOffer*>::const_iterator;

    // The reward accrual is not owned and must outlive the set; without one a purchase pays nothing and is
    // reported as an error.
    ChestOfferSet(const Data::TrainChestOfferSetStateData& stateData, const Configs::SingleOfferSetConfig& config,
                  const Configs::FreeChestConfig& freeChestConfig, Reward::RewardAccrual* rewardAccrual);
    ~ChestOfferSet();
    ChestOfferSet(const ChestOfferSet&) = delete;
    ChestOfferSet& operator=(const ChestOfferSet&) = delete;

    // Raised with what a bought chest pack gave.
    Engine::Event<const Data::ChestsRewardData&> Purchased;

    const Configs::SingleOfferSetConfig& Config() const { return _config; }
    // Chest keys held; a saved count below 0 reads as 0.
    Kelbo::Common::Currency::ICurrency<int>& FreeKeys() { return _freeKeys; }
    const Kelbo::Common::Currency::ICurrency<int>& FreeKeys() const { return _freeKeys; }
    TrainChests::FreeTrainChest& FreeTrainChest() { return _freeTrainChest; }
    const TrainChests::FreeTrainChest& FreeTrainChest() const { return _freeTrainChest; }

    const_iterator begin() const { return _view.begin(); }
    const_iterator end() const { return _view.end(); }
    int Count() const { return static_cast<int>(_view.size()); }

    Data::TrainChestOfferSetStateData GetStateData() const;

private:
    void OnOfferPurchased(SingleOffer* offer);

    Configs::SingleOfferSetConfig _config;
    Reward::RewardAccrual* _rewardAccrual;
    TrainChests::FreeTrainChest _freeTrainChest;
    Kelbo::Common::Currency::IntCurrency _freeKeys;
    std::vector<std::unique_ptr<SingleOffer>> _offers;
    std::vector<SingleOffer*> _view;
};

}  // namespace Game::Purchasing::Offers::TrainChests
