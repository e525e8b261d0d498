// Once the auto-collect manager is bought, the hourly subsidy empties the bins or machines (and they stop showing
// that they are full). AutoCollectRubbishBins and AutoCollectVendingMachines differ only in their collection.
#pragma once

#include "Game/Acruals/IAutoCollector.h"
#include "Kelbo/Initialization/IThreadInitiation.h"
#include "engine/Core/Component.h"
#include "engine/Core/Event.h"

namespace Game::Purchasing::Offers::Managers {
class ManagerOffer;
class ManagerOfferSet;
}  // namespace Game::Purchasing::Offers::Managers

namespace Game::GameWorld::Fillable {

class FillableCollection;

class AutoCollectFillable : public Engine::Component,
                            public Kelbo::Initialization::IThreadInitiation,
                            public Acruals::IAutoCollector {
public:
    using ManagerOffer = Purchasing::Offers::Managers::ManagerOffer;

    // Finds the manager in the game's purchases. Throws std::runtime_error when the managers' configuration has
    // no auto-collect manager.
    void Init() override;
    void Init(const Purchasing::Offers::Managers::ManagerOfferSet& managers);
    // 0 while the manager is not bought.
    double TryCollect() override;
    // Hides every entity's full display.
    void DisableVisitbleRubbishBins();

    void SetCollection(FillableCollection* collection) { _collection = collection; }
    FillableCollection* Collection() const { return _collection; }

    void OnDestroy() override { _purchased.Reset(); }

private:
    void OnPurchased(ManagerOffer* offer);

    FillableCollection* _collection = nullptr;
    ManagerOffer* _manager = nullptr;
    Engine::ScopedConnection<ManagerOffer*> _purchased;
};

class AutoCollectRubbishBins : public AutoCollectFillable {};
class AutoCollectVendingMachines : public AutoCollectFillable {};

}  // namespace Game::GameWorld::Fillable
