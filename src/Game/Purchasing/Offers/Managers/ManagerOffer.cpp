// One manager offer.
#include "Game/Purchasing/Offers/Managers/ManagerOffer.h"

#include "engine/System/Log.h"

namespace Game::Purchasing::Offers::Managers {

void ManagerOffer::Purchase() {
    if (_isPurchased) {
        Engine::Log::Warning("managers: manager ", _config.Id, " is already bought");
        return;
    }
    // Set before raising, so handlers already see the manager as bought and a nested Purchase only
    // logs the warning.
    _isPurchased = true;
    Purchased.Raise(this);
}

}  // namespace Game::Purchasing::Offers::Managers
