// The hourly ticket payment.
#include "Game/Acruals/TicketsAccrual.h"

#include "Game/Core/Saving/SavingGame.h"
#include "Game/Core/World/WorldState.h"
#include "Game/GameWorld/Departure/DeptPoint.h"
#include "Game/GameWorld/Departure/DeptPoints.h"
#include "engine/System/Log.h"

namespace Game::Acruals {

void TicketsAccrual::Init() {
    Core::World::WorldState* world = Core::World::WorldState::Instance();
    if (!world) {
        Engine::Log::Warning("tickets accrual: no world state to bind to");
        return;
    }
    Init(*world);
}

void TicketsAccrual::Init(Core::World::WorldState& world) {
    _world = &world;
    _worldTime = &world.WorldTime();
    _money = &world.Currency().Money();
    // Dropping earlier connections first keeps a second Init from counting each departure twice.
    _sent.clear();
    if (_deptPoints)
        for (GameWorld::Departure::DeptPoint* point : *_deptPoints)
            if (point) _sent.emplace_back(point->Sent.Connect(this, &TicketsAccrual::OnSent));
    _hourChanged = _worldTime->HourChanged.Connect(this, &TicketsAccrual::OnHourChanged);
    if (auto* saving = Core::Saving::SavingGame::Instance())
        _beforeSave = saving->BeforePauseOrQuitSave.Connect([this] { PayUnpaid(); });
}

void TicketsAccrual::OnSent(int /*passengers*/, double profit) { _totalProfit += profit; }

void TicketsAccrual::OnHourChanged(int /*hour*/) { Accrue(); }

void TicketsAccrual::Accrue() {
    // A sum below 1 stays in the total: 0.6 waits, and 0.7 more makes 1.3 to pay at a later hour.
    // The pending flag lets a clock step that passes several hours start a single routine.
    if (_totalProfit < MinimumPayment || _payPending) return;
    _payPending = true;
    StartRoutine(PayAtEndOfFrame());
}

Engine::Routine TicketsAccrual::PayAtEndOfFrame() {
    // Waiting for the end of the frame lets departures sent later in the same frame join this
    // payment.
    co_await Engine::EndOfFrame{};
    _payPending = false;
    // PayUnpaid may have emptied the total during the wait, so the minimum is checked again.
    if (_totalProfit >= MinimumPayment) Pay(true);
}

void TicketsAccrual::PayUnpaid() {
    if (_totalProfit != 0.0) Pay(false);
}

void TicketsAccrual::Pay(bool raise) {
    // The state tree may be gone already when the scene is torn down at exit (its quit save has been paid).
    if (!_money || Core::World::WorldState::Instance() != _world) return;
    const double amount = _totalProfit;
    // Cleared before the money changes, so a call that leads back here finds nothing to pay twice.
    _totalProfit = 0.0;
    _money->Add(amount);
    _totalPaid += amount;
    if (raise) _accrued.Raise(amount);
}

void TicketsAccrual::OnApplicationPause(bool paused) {
    if (paused) PayUnpaid();
}

void TicketsAccrual::OnApplicationQuit() { PayUnpaid(); }

void TicketsAccrual::OnDestroy() {
    // When a pause or quit has already paid, the total is 0 and this adds nothing.
    PayUnpaid();
    _sent.clear();
    _hourChanged.Reset();
    _beforeSave.Reset();
}

}  // namespace Game::Acruals
