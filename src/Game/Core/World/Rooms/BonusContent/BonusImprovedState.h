// A one-off bonus of a room: once bought, its booster raises the room's profit factor.
#pragma once

#include "Game/Core/World/Rooms/BonusContent/Data/BonusImprovedConfig.h"
#include "Game/Core/World/Rooms/BonusContent/Data/BonusImprovedStateData.h"
#include "Kelbo/Boosters/Common/Booster.h"
#include "Kelbo/Purchased/IPurchase.h"

namespace Game::Core::World::Rooms::BonusContent {

class BonusImprovedState : public virtual Kelbo::Purchased::IPurchase<> {
public:
    BonusImprovedState(const Data::BonusImprovedStateData& stateData, const Data::BonusImprovedConfig& config);
    BonusImprovedState(const BonusImprovedState&) = delete;
    BonusImprovedState& operator=(const BonusImprovedState&) = delete;

    Engine::Sink<>& Purchased() override { return _purchased; }

    int Id() const { return _id; }
    const Data::BonusImprovedConfig& Config() const { return _config; }
    bool IsPurchased() const { return _isPurchased; }
    // Setting true raises Purchased.
    void SetIsPurchased(bool isPurchased);
    // Active while bought.
    Kelbo::Boosters::Common::Booster& Bonus() { return _bonus; }
    const Kelbo::Boosters::Common::Booster& Bonus() const { return _bonus; }

    // Called after the room window took the price: marks it bought, then switches its booster on.
    void Purchase();
    Data::BonusImprovedStateData GetStateData() const { return {_id, _isPurchased}; }

private:
    Engine::Event<> _purchased;
    int _id = 0;
    Data::BonusImprovedConfig _config;
    bool _isPurchased = false;
    Kelbo::Boosters::Common::Booster _bonus;
};

}  // namespace Game::Core::World::Rooms::BonusContent
