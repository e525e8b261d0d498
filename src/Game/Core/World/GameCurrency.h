// The player's currencies: gems, money and reputation.
#pragma once

#include "Game/Core/World/Data/GameCurrencyStateData.h"
#include "Kelbo/Boosters/Currency/BoosterDoubleCurrency.h"
#include "Kelbo/Common/Currency/DoubleCurrency.h"
#include "Kelbo/Common/Currency/IntCurrency.h"
#include "Kelbo/Common/Singleton.h"

namespace Game::Core::World {

// Holds the gem, money and reputation balances in one singleton, built from a state record and
// returned in the same record type by GetStateData. Callers get references to the members, which
// stay valid only as long as this object lives.
class GameCurrency : public Kelbo::Common::Singleton<GameCurrency> {
public:
    // Registers as the instance (the first one built stays it).
    explicit GameCurrency(const Data::GameCurrencyStateData& stateData);

    // Mutable access to gems and money goes through the ICurrency interface, while const access
    // gives the concrete type. Reputation gives its booster type in both.
    Kelbo::Common::Currency::ICurrency<int>& Gems() { return _gems; }
    const Kelbo::Common::Currency::IntCurrency& Gems() const { return _gems; }
    Kelbo::Common::Currency::ICurrency<double>& Money() { return _money; }
    const Kelbo::Common::Currency::DoubleCurrency& Money() const { return _money; }
    Kelbo::Boosters::Currency::BoosterDoubleCurrency& Reputation() { return _reputation; }
    const Kelbo::Boosters::Currency::BoosterDoubleCurrency& Reputation() const { return _reputation; }

    Data::GameCurrencyStateData GetStateData() const;

private:
    Kelbo::Common::Currency::IntCurrency _gems;
    Kelbo::Common::Currency::DoubleCurrency _money;
    Kelbo::Boosters::Currency::BoosterDoubleCurrency _reputation;
};

}  // namespace Game::Core::World
