// Hands the managers' bonuses to the game.
#include "Game/Handlers/ManagersHandler.h"

#include "Game/Core/GameInfo.h"
#include "Game/Core/GlobalBonuses.h"
#include "Game/Purchasing/Offers/Managers/ManagerOfferSet.h"
#include "Game/Purchasing/Purchases.h"
#include "Kelbo/Boosters/Currency/BoosterDoubleCurrency.h"
#include "engine/System/Log.h"

namespace Game::Handlers {

using Purchasing::Data::RewardType;
using Purchasing::Offers::Managers::ManagerOffer;

// Waits for the game root to load, registers the managers' bonuses with the groups that use them,
// and takes its own boosters out again on destruction. Start either applies at once or subscribes
// to Loaded, and both routes meet in ApplyFromGameInfo, which gathers the arguments for Apply.
// Apply keeps raw pointers to the groups it touched, and OnDestroy relies on them for the removal.
// The reputation booster can arrive later than the rest, when the purchase of its manager is
// raised.
ManagersHandler::ManagersHandler(Core::GameInfo* gameInfo) : _gameInfo(gameInfo) {}

void ManagersHandler::Start() {
    if (!_gameInfo) _gameInfo = Core::GameInfo::Instance();
    Core::GameInfo* gameInfo = _gameInfo.Get();
    if (!gameInfo) {
        Engine::Log::Warning("managers: no game root to take the managers' bonuses from");
        return;
    }
    if (gameInfo->IsLoaded())
        ApplyFromGameInfo();
    else
        gameInfo->Loaded.Add(this, &ManagersHandler::OnGameInfoLoaded);
}

void ManagersHandler::OnGameInfoLoaded() {
    // Leaving the event first makes this a one-time callback, so a further Loaded does not come
    // back here.
    if (Core::GameInfo* gameInfo = _gameInfo.Get()) gameInfo->Loaded.Remove(this, &ManagersHandler::OnGameInfoLoaded);
    ApplyFromGameInfo();
}

void ManagersHandler::ApplyFromGameInfo() {
    Core::GameInfo& gameInfo = *_gameInfo;
    Purchasing::Purchases* store = gameInfo.Purchases();
    if (!store) return;
    // Set before Apply so that OnDestroy knows the stored pointers belong to the root and may be
    // followed only while it is alive.
    _isFromGameInfo = true;
    Apply(store->Managers(), Core::GlobalBonuses::Instance(), gameInfo.OfflineEarnings()->TempBonusTime(),
          gameInfo.World()->Currency().Reputation());
}

void ManagersHandler::Apply(Purchasing::Offers::Managers::ManagerOfferSet& managers, Core::GlobalBonuses* globalBonuses,
                            Kelbo::Boosters::Groups::IBoosterGroup& tempBonusTime,
                            Kelbo::Boosters::Currency::BoosterDoubleCurrency& reputation) {
    if (_isApplied) return;
    // Set before the work, so a second call adds nothing even when this one ends early for want of
    // a reputation manager.
    _isApplied = true;

    if (globalBonuses)
        globalBonuses->MultiplyBoosterDispatch(&managers.ProfitBonus(), Game::Data::BonusType::Profit);
    else
        Engine::Log::Warning("managers: no global profit bonus to take the managers' profit factor");

    _tempBonusTime = &tempBonusTime;
    _offlineTimeBooster = std::make_unique<Kelbo::Boosters::Common::Booster>(
        static_cast<double>(managers.OfflineEarningsBonus().Value()), true);
    // The group gets a raw pointer while the unique_ptr keeps ownership, so the booster has to
    // leave the group before this handler's members are destroyed.
    tempBonusTime.Add(_offlineTimeBooster.get());

    _reputation = &reputation;
    _reputationManager = managers.FindSpecial(RewardType::Reputation);
    if (!_reputationManager) {
        Engine::Log::Warning("managers: no manager doubles the reputation; the configuration lacks one");
        return;
    }
    // A manager bought in an earlier session takes effect here at once; otherwise the booster is
    // created only when Purchased is raised.
    if (_reputationManager->IsPurchased())
        AddReputationBooster();
    else
        _reputationManager->Purchased.Add(this, &ManagersHandler::OnReputationManagerPurchased);
}

void ManagersHandler::OnDestroy() {
    Core::GameInfo* gameInfo = _gameInfo.Get();
    if (gameInfo) gameInfo->Loaded.Remove(this, &ManagersHandler::OnGameInfoLoaded);
    // What was handed over from a root that is gone went with it.
    if (_isFromGameInfo && !gameInfo) return;
    // The null checks follow how far Apply got. With a reputation manager that is not bought yet,
    // _reputationBooster is still null, so only the purchase subscription and the offline booster
    // are withdrawn.
    if (_reputationManager) _reputationManager->Purchased.Remove(this, &ManagersHandler::OnReputationManagerPurchased);
    if (_tempBonusTime && _offlineTimeBooster) _tempBonusTime->Remove(_offlineTimeBooster.get());
    if (_reputation && _reputationBooster) _reputation->BoosterGroup.Remove(_reputationBooster.get());
}

void ManagersHandler::OnReputationManagerPurchased(ManagerOffer* offer) {
    offer->Purchased.Remove(this, &ManagersHandler::OnReputationManagerPurchased);
    AddReputationBooster();
}

void ManagersHandler::AddReputationBooster() {
    // A second booster would bring the group to 1 + 1 + 1 = 3 instead of 2, and assigning over the
    // unique_ptr would destroy the one the group still points to.
    if (_reputationBooster) return;
    // The reputation group reads 1 + its members, so a member of 1 doubles what served visitors bring.
    _reputationBooster = std::make_unique<Kelbo::Boosters::Common::Booster>(1.0, true);
    _reputation->BoosterGroup.Add(_reputationBooster.get());
}

}  // namespace Game::Handlers
