// Plugs the temporary x2 money booster into the station-wide profit bonus.
#include "Game/Handlers/TemporaryMoneyBonusHandler.h"

#include "Game/Core/GameInfo.h"
#include "Game/Core/GlobalBonuses.h"
#include "Game/Purchasing/Bonuses/TemporaryMoneyBonus.h"
#include "Game/Purchasing/Purchases.h"
#include "engine/System/Log.h"

namespace Game::Handlers {

// Hands the store's money booster to the global profit bonus as soon as the game root is loaded.
// Start applies it at once on a loaded root and otherwise subscribes to Loaded, whose callback
// unsubscribes and then takes the same route. The handler owns no booster, and OnDestroy ends only
// the subscription, not the registration made by Apply.
TemporaryMoneyBonusHandler::TemporaryMoneyBonusHandler(Core::GameInfo* gameInfo) : _gameInfo(gameInfo) {}

void TemporaryMoneyBonusHandler::Start() {
    if (!_gameInfo) _gameInfo = Core::GameInfo::Instance();
    Core::GameInfo* gameInfo = _gameInfo.Get();
    if (!gameInfo) {
        Engine::Log::Warning("temporary money bonus: no game root to take the bonus from");
        return;
    }
    if (gameInfo->IsLoaded())
        ApplyFromGameInfo();
    else
        gameInfo->Loaded.Add(this, &TemporaryMoneyBonusHandler::OnGameInfoLoaded);
}

void TemporaryMoneyBonusHandler::OnDestroy() {
    // The root may be gone before this component, and then there is no event left to unsubscribe
    // from.
    if (Core::GameInfo* gameInfo = _gameInfo.Get())
        gameInfo->Loaded.Remove(this, &TemporaryMoneyBonusHandler::OnGameInfoLoaded);
}

void TemporaryMoneyBonusHandler::OnGameInfoLoaded() {
    if (Core::GameInfo* gameInfo = _gameInfo.Get())
        gameInfo->Loaded.Remove(this, &TemporaryMoneyBonusHandler::OnGameInfoLoaded);
    ApplyFromGameInfo();
}

void TemporaryMoneyBonusHandler::ApplyFromGameInfo() {
    Purchasing::Purchases* store = _gameInfo->Purchases();
    Core::GlobalBonuses* globalBonuses = Core::GlobalBonuses::Instance();
    // Returning here leaves _isApplied false, so a later direct call to Apply still works.
    if (!store || !globalBonuses) return;
    Apply(store->AdsBonuses().TemporaryMoneyBonus(), *globalBonuses);
}

void TemporaryMoneyBonusHandler::Apply(Purchasing::Bonuses::TemporaryMoneyBonus& bonus,
                                       Core::GlobalBonuses& globalBonuses) {
    // Registering the x2 booster twice would multiply the profit by 4.
    if (_isApplied) return;
    _isApplied = true;
    globalBonuses.MultiplyBoosterDispatch(&bonus.MoneyBonus(), Game::Data::BonusType::Profit);
}

}  // namespace Game::Handlers
