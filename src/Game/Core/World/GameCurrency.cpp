// The player's currencies.
#include "Game/Core/World/GameCurrency.h"

namespace Game::Core::World {

using Kelbo::ScientificNotation::ScientificNotationData;

// Restores gems, money and reputation from the save and registers this object as the shared
// instance. Money and reputation are converted from scientific notation on loading and back on
// saving.
GameCurrency::GameCurrency(const Data::GameCurrencyStateData& stateData)
    : _gems(stateData.Gems), _money(stateData.Money.ToDouble()), _reputation(stateData.Reputation.ToDouble()) {
    SetInstance(this);
}

Data::GameCurrencyStateData GameCurrency::GetStateData() const {
    return {_gems.Value(), ScientificNotationData(_money.Value()), ScientificNotationData(_reputation.Value())};
}

}  // namespace Game::Core::World
