// One store offer; Purchase is called once its payment has been confirmed.
#pragma once

#include "Game/Purchasing/Configs/SingleOfferConfig.h"
#include "Kelbo/Purchased/IPurchase.h"

namespace Game::Purchasing::Offers {

class SingleOffer : public Kelbo::Purchased::IPurchase<SingleOffer*> {
public:
    explicit SingleOffer(const Configs::SingleOfferConfig& config) : _config(config) {}
    SingleOffer(const SingleOffer&) = delete;
    SingleOffer& operator=(const SingleOffer&) = delete;

    Engine::Sink<SingleOffer*>& Purchased() override { return _purchased; }
    const Configs::SingleOfferConfig& Config() const { return _config; }

    // Raises Purchased with this offer; its set pays the reward.
    void Purchase() { _purchased.Raise(this); }

private:
    Engine::Event<SingleOffer*> _purchased;
    Configs::SingleOfferConfig _config;
};

}  // namespace Game::Purchasing::Offers
