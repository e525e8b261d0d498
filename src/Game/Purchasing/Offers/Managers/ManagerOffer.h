// One manager: bought once for real money and kept for good.
#pragma once

#include "Game/Purchasing/Configs/ManagerOfferConfig.h"
#include "engine/Core/Event.h"

namespace Game::Purchasing::Offers::Managers {

class ManagerOffer {
public:
    ManagerOffer(const Configs::ManagerOfferConfig& config, bool isPurchased)
        : _config(config), _isPurchased(isPurchased) {}
    ManagerOffer(const ManagerOffer&) = delete;
    ManagerOffer& operator=(const ManagerOffer&) = delete;

    // Raised once, when the manager is bought.
    Engine::Event<ManagerOffer*> Purchased;

    int Id() const { return _config.Id; }
    bool IsPurchased() const { return _isPurchased; }
    const Configs::ManagerOfferConfig& Config() const { return _config; }

    // Called once the platform has confirmed the payment. A manager already bought stays as it is and raises
    // nothing, so its bonuses can never be applied twice.
    void Purchase();

private:
    Configs::ManagerOfferConfig _config;
    bool _isPurchased = false;
};

}  // namespace Game::Purchasing::Offers::Managers
