// A store section of offers paid for real money (the gem packs): a confirmed purchase pays the offer's reward.
#pragma once

#include <memory>
#include <vector>

#include "Game/Purchasing/Configs/SingleOfferSetConfig.h"
#include "Game/Purchasing/Offers/SingleOffer.h"
#include "engine/Core/Event.h"

namespace Game::Purchasing::Reward {
class RewardAccrual;
}

namespace Game::Purchasing::Offers {

class SingleOfferSet {
public:
    using const_iterator = std::vector<SingleOffer*>::const_iterator;

    // One offer per config entry, in display order. The reward accrual is not owned and must outlive the set;
    // without one a purchase pays nothing and is reported as an error.
    SingleOfferSet(const Configs::SingleOfferSetConfig& config, Reward::RewardAccrual* rewardAccrual);
    ~SingleOfferSet();
    SingleOfferSet(const SingleOfferSet&) = delete;
    SingleOfferSet& operator=(const SingleOfferSet&) = delete;

    // Raised after an offer's reward was paid.
    Engine::Event<> Purchased;

    const Configs::SingleOfferSetConfig& Config() const { return _config; }

    const_iterator begin() const { return _view.begin(); }
    const_iterator end() const { return _view.end(); }
    int Count() const { return static_cast<int>(_view.size()); }

private:
    void OnOfferPurchased(SingleOffer* offer);

    Configs::SingleOfferSetConfig _config;
    Reward::RewardAccrual* _rewardAccrual;
    std::vector<std::unique_ptr<SingleOffer>> _offers;
    std::vector<SingleOffer*> _view;
};

}  // namespace Game::Purchasing::Offers
