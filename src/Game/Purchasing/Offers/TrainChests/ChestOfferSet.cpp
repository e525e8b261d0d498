// The chests section of the store.
#include "Game/Purchasing/Offers/TrainChests/ChestOfferSet.h"

#include <algorithm>

#include "Game/Purchasing/Reward/RewardAccrual.h"
#include "engine/System/Log.h"

namespace Game::Purchasing::Offers::TrainChests {

// Runs the chest section from saved state and configuration. Packs are rebuilt from the
// configuration and report back here when bought; the reward accrual then opens their chests, and
// the result goes out through the set's event. The free chest shares the same accrual but raises
// its own event, while the key balance is just held here for others to add to and spend.
ChestOfferSet::ChestOfferSet(const Data::TrainChestOfferSetStateData& stateData,
                             const Configs::SingleOfferSetConfig& config,
                             const Configs::FreeChestConfig& freeChestConfig, Reward::RewardAccrual* rewardAccrual)
    : _config(config),
      _rewardAccrual(rewardAccrual),
      _freeTrainChest(stateData.FreeTrainChest, freeChestConfig, rewardAccrual),
      _freeKeys(std::max(stateData.FreeKeysCount, 0)) {
    for (const Configs::SingleOfferConfig& offerConfig : _config.Offers) {
        _offers.push_back(std::make_unique<SingleOffer>(offerConfig));
        _view.push_back(_offers.back().get());
        _offers.back()->Purchased().Add(this, &ChestOfferSet::OnOfferPurchased);
    }
}

ChestOfferSet::~ChestOfferSet() {
    for (auto& offer : _offers) offer->Purchased().Remove(this, &ChestOfferSet::OnOfferPurchased);
}

void ChestOfferSet::OnOfferPurchased(SingleOffer* offer) {
    const Configs::SingleOfferConfig& c = offer->Config();
    if (!_rewardAccrual) {
        Engine::Log::Error("store: chest pack ", c.Id, " was bought, but there is no reward accrual to open it");
        return;
    }
    // A chest that yields no card refunds its share of the pack's price; a pack of no chests refunds nothing.
    const int compensation = c.Count > 0 ? c.Price / c.Count : 0;
    // The division drops the remainder: a 100-gem pack of 3 chests refunds 33 gems for each chest
    // without a card, so 99 at most.
    const Data::ChestsRewardData result = _rewardAccrual->ChestAccrue(c.Count, compensation);
    Purchased.Raise(result);
}

Data::TrainChestOfferSetStateData ChestOfferSet::GetStateData() const {
    // The packs have no saved part, as they are rebuilt from the configuration.
    return {_freeKeys.Value(), _freeTrainChest.GetStateData()};
}

}  // namespace Game::Purchasing::Offers::TrainChests
