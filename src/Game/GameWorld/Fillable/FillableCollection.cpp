// Binding, paying and auto-collecting the bins or machines.
#include "Game/GameWorld/Fillable/FillableCollection.h"

#include "Game/Core/World/Fillable/FillableState.h"
#include "Game/Core/World/Fillable/FillableStateCollection.h"
#include "Game/Core/World/WorldState.h"
#include "engine/System/Log.h"

namespace Game::GameWorld::Fillable {

// Binds entities to their fill states and turns emptied units into money by two separate paths. A
// state's Cleared event leads to OnCleared, which adds the profit to the balance, while
// CollectProfit empties the entities itself and returns the value for its caller to handle. Both
// use GetProfit, so a unit is worth the same either way.
void FillableCollection::Init() {
    Core::World::WorldState* world = Core::World::WorldState::Instance();
    if (!world) {
        Engine::Log::Warning("fillable collection: no world state to bind to");
        return;
    }
    Init(*world);
}

void FillableCollection::Init(Core::World::WorldState& world) {
    _money = &world.Currency().Money();
    _profitPerHour = &world.Business().Rooms().ProfitPerHour();
    auto& states = States(world.Business());
    _profitCoef = states.Config().ProfitCoef;
    _cleared.clear();
    for (FillableEntity* entity : _entities) {
        if (!entity) continue;
        Core::World::Fillable::FillableState* state = states.GetItem(entity->Id());
        // An entity without a state is skipped quietly and stays unbound.
        if (!state) continue;
        entity->Init(*state);
        _cleared.emplace_back(state->Cleared.Connect(this, &FillableCollection::OnCleared));
    }
}

double FillableCollection::GetProfit(int count) const {
    // The hourly profit is read at the time of the call, and before Init the result is 0. With a
    // coefficient of 0.5, 7 units and 10 per hour it is 35.
    return _profitCoef * count * (_profitPerHour ? _profitPerHour->Value() : 0.0);
}

double FillableCollection::CollectProfit() {
    int sum = 0;
    for (FillableEntity* entity : _entities) {
        if (!entity || !entity->State() || !entity->IsOpen()) continue;
        // The units are read before Clear, which empties the state.
        const int units = entity->State()->Progress().Current();
        if (units <= 0) continue;
        entity->State()->Clear(true);
        sum += units;
    }
    return GetProfit(sum);
}

void FillableCollection::OnCleared(int count) {
    if (_money) _money->Add(GetProfit(count));
}

Core::World::Fillable::FillableStateCollection& RubbishBinCollection::States(Core::World::BusinessState& business) {
    return business.RubbishBins();
}

Core::World::Fillable::FillableStateCollection& VendingMachineCollection::States(
    Core::World::BusinessState& business) {
    return business.VendingMachines();
}

}  // namespace Game::GameWorld::Fillable
