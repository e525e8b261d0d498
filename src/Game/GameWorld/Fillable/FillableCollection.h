// The bins or machines of the scene bound to their fill states; an emptied one pays ProfitCoef x units x the
// rooms' profit per hour. RubbishBinCollection and VendingMachineCollection differ only in their state collection.
#pragma once

#include <vector>

#include "Game/GameWorld/Fillable/FillableEntity.h"
#include "Kelbo/Initialization/IInitiation.h"
#include "engine/Core/Component.h"
#include "engine/Core/Event.h"

namespace Game::Core::World {
class BusinessState;
class WorldState;
}  // namespace Game::Core::World
namespace Game::Core::World::Fillable {
class FillableStateCollection;
}
namespace Kelbo::Common::Currency {
template <class T>
class ICurrency;
}
namespace Kelbo::Common::Values {
template <class T>
class IValue;
}

namespace Game::GameWorld::Fillable {

class FillableCollection : public Engine::Component, public Kelbo::Initialization::IInitiation {
public:
    // Binds to the world state singleton (a warning and nothing bound without one).
    void Init() override;
    void Init(Core::World::WorldState& world);
    double GetProfit(int count) const;
    // Empties, without payment, every entity on an open place that holds something; the value of what it held.
    double CollectProfit();

    void SetEntities(std::vector<FillableEntity*> entities) { _entities = std::move(entities); }
    const std::vector<FillableEntity*>& Entities() const { return _entities; }
    std::vector<FillableEntity*>::const_iterator begin() const { return _entities.begin(); }
    std::vector<FillableEntity*>::const_iterator end() const { return _entities.end(); }

    void OnDestroy() override { _cleared.clear(); }

protected:
    virtual Core::World::Fillable::FillableStateCollection& States(Core::World::BusinessState& business) = 0;

private:
    void OnCleared(int count);

    std::vector<FillableEntity*> _entities;
    Kelbo::Common::Currency::ICurrency<double>* _money = nullptr;
    const Kelbo::Common::Values::IValue<double>* _profitPerHour = nullptr;
    double _profitCoef = 0.0;
    std::vector<Engine::ScopedConnection<int>> _cleared;
};

class RubbishBinCollection : public FillableCollection {
protected:
    Core::World::Fillable::FillableStateCollection& States(Core::World::BusinessState& business) override;
};

class VendingMachineCollection : public FillableCollection {
protected:
    Core::World::Fillable::FillableStateCollection& States(Core::World::BusinessState& business) override;
};

}  // namespace Game::GameWorld::Fillable
