// A one-off bonus of a room.
#include "Game/Core/World/Rooms/BonusContent/BonusImprovedState.h"

namespace Game::Core::World::Rooms::BonusContent {

// A bonus restored as bought starts with its booster already active and raises no Purchased.
BonusImprovedState::BonusImprovedState(const Data::BonusImprovedStateData& stateData,
                                       const Data::BonusImprovedConfig& config)
    : _id(config.Id),
      _config(config),
      _isPurchased(stateData.IsPurchased),
      _bonus(config.Bonus, stateData.IsPurchased) {}

void BonusImprovedState::SetIsPurchased(bool isPurchased) {
    _isPurchased = isPurchased;
    if (isPurchased) _purchased.Raise();
}

// On a first purchase, listeners of Purchased run before the booster is switched on, so they still
// see it inactive.
void BonusImprovedState::Purchase() {
    SetIsPurchased(true);
    _bonus.SetActive(true);
}

}  // namespace Game::Core::World::Rooms::BonusContent
