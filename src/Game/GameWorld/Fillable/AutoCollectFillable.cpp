// The manager's collection.
#include "Game/GameWorld/Fillable/AutoCollectFillable.h"

#include <stdexcept>

#include "Game/Core/GameInfo.h"
#include "Game/GameWorld/Fillable/FillableCollection.h"
#include "Game/Purchasing/Offers/Managers/ManagerOffer.h"
#include "Game/Purchasing/Offers/Managers/ManagerOfferSet.h"
#include "Game/Purchasing/Purchases.h"
#include "engine/System/Log.h"

namespace Game::GameWorld::Fillable {

// Finds the auto-collect manager among the offers and ties the collection's display and emptying
// to its purchase. A manager already bought hides the full displays during Init; otherwise its
// Purchased event does so later. TryCollect tests the purchase on each call and returns the
// collected value to its caller without adding it to any balance.
void AutoCollectFillable::Init() {
    Core::GameInfo* info = Core::GameInfo::Instance();
    if (!info || !info->Purchases()) {
        Engine::Log::Warning("auto-collector: no purchases to find its manager in");
        return;
    }
    Init(info->Purchases()->Managers());
}

void AutoCollectFillable::Init(const Purchasing::Offers::Managers::ManagerOfferSet& managers) {
    _manager = managers.FindSpecial(Purchasing::Data::RewardType::AutoCollect);
    if (!_manager)
        throw std::runtime_error(
            "the managers' configuration (Purchasing/Managers/) has no manager whose SpecialRewardType is AutoCollect "
            "(7); the vending machines and rubbish bins need one");
    // Drops a connection left by an earlier Init, since the branch for a bought manager makes no
    // new one.
    _purchased.Reset();
    if (_manager->IsPurchased())
        DisableVisitbleRubbishBins();
    else
        _purchased = _manager->Purchased.Connect(this, &AutoCollectFillable::OnPurchased);
}

double AutoCollectFillable::TryCollect() {
    if (!_manager || !_manager->IsPurchased() || !_collection) return 0.0;
    return _collection->CollectProfit();
}

void AutoCollectFillable::DisableVisitbleRubbishBins() {
    // The collection has to be set before Init when the manager is already bought, or nothing gets
    // hidden.
    if (!_collection) return;
    for (FillableEntity* entity : *_collection)
        if (entity) entity->SetIsVisible(false);
}

void AutoCollectFillable::OnPurchased(ManagerOffer* /*offer*/) {
    // One purchase is enough, so the handler disconnects itself.
    _purchased.Reset();
    DisableVisitbleRubbishBins();
}

}  // namespace Game::GameWorld::Fillable
