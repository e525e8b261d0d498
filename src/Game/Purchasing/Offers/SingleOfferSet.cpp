// A store section of real-money offers.
#include "Game/Purchasing/Offers/SingleOfferSet.h"

#include "Game/Purchasing/Reward/RewardAccrual.h"
#include "engine/System/Log.h"

namespace Game::Purchasing::Offers {

// Builds one owned offer for each configured entry and listens to its purchase event. A raised
// offer comes back to the set, which has the reward accrual pay it and then raises the set's own
// event. The offers hold this set as a listener, so the destructor detaches it before they go.
SingleOfferSet::SingleOfferSet(const Configs::SingleOfferSetConfig& config, Reward::RewardAccrual* rewardAccrual)
    : _config(config), _rewardAccrual(rewardAccrual) {
    for (const Configs::SingleOfferConfig& offerConfig : _config.Offers) {
        _offers.push_back(std::make_unique<SingleOffer>(offerConfig));
        // The view borrows from _offers; the offers live on the heap, so their addresses hold
        // while the vector grows.
        _view.push_back(_offers.back().get());
        _offers.back()->Purchased().Add(this, &SingleOfferSet::OnOfferPurchased);
    }
}

SingleOfferSet::~SingleOfferSet() {
    for (auto& offer : _offers) offer->Purchased().Remove(this, &SingleOfferSet::OnOfferPurchased);
}

void SingleOfferSet::OnOfferPurchased(SingleOffer* offer) {
    if (!_rewardAccrual) {
        Engine::Log::Error("store: offer ", offer->Config().Id, " was bought, but there is no reward accrual to pay it");
        return;
    }
    // Pay before raising, so a listener that reads the balance finds the reward in it.
    _rewardAccrual->Accrue(offer->Config().RewardType, offer->Config().Count);
    Purchased.Raise();
}

}  // namespace Game::Purchasing::Offers
