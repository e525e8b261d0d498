// The hourly subsidy.
#include "Game/Acruals/SubsidyAccrual.h"

#include "Game/Acruals/IAutoCollector.h"
#include "Game/Core/World/WorldState.h"
#include "engine/System/Log.h"

namespace Game::Acruals {

void SubsidyAccrual::Init() {
    Core::World::WorldState* world = Core::World::WorldState::Instance();
    if (!world) {
        Engine::Log::Warning("subsidy accrual: no world state to bind to");
        return;
    }
    Init(*world);
}

void SubsidyAccrual::Init(Core::World::WorldState& world) {
    _worldTime = &world.WorldTime();
    _money = &world.Currency().Money();
    _businessState = &world.Business();
    _hourChanged = _worldTime->HourChanged.Connect(this, &SubsidyAccrual::OnHourChanged);
}

void SubsidyAccrual::OnHourChanged(int /*hour*/) { Accrue(); }

void SubsidyAccrual::Accrue() {
    // Before Init both pointers are null, and returning here, ahead of the collectors, leaves
    // their contents in place rather than emptied with nowhere to pay them.
    if (!_money || !_businessState) return;
    double total = _businessState->Rooms().SubsidyProfitPerHour().Value();
    if (_autoCollectVendingMachines) total += _autoCollectVendingMachines->TryCollect();
    if (_autoCollectRubbishBins) total += _autoCollectRubbishBins->TryCollect();
    // The negated test also turns away NaN, which a plain "less than" check would let through to
    // the money. With 0.7 from the rooms and 0.5 from the machines, 1.2 is paid as one amount.
    if (!(total >= MinimumPayment)) return;
    _money->Add(total);
    _accrued.Raise(total);
}

void SubsidyAccrual::OnDestroy() { _hourChanged.Reset(); }

}  // namespace Game::Acruals
