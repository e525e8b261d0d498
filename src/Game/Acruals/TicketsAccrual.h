// Collects the ticket profit of every departure and pays it at the next world hour, once it reaches 1 (a smaller
// sum waits for a later hour). Whatever is unpaid goes into money before a pause or quit save and when the
// component goes, so leaving the game never loses it.
#pragma once

#include <vector>

#include "Game/Acruals/ProfitAccrual.h"
#include "Kelbo/Initialization/IThreadInitiation.h"
#include "engine/Core/Event.h"
#include "engine/Core/Routine.h"

namespace Game::Core::World {
class WorldState;
class WorldTime;
}  // namespace Game::Core::World
namespace Kelbo::Common::Currency {
template <class T>
class ICurrency;
}
namespace Game::GameWorld::Departure {
class DeptPoints;
}

namespace Game::Acruals {

class TicketsAccrual : public ProfitAccrual, public Kelbo::Initialization::IThreadInitiation {
public:
    static constexpr double MinimumPayment = 1.0;

    Engine::Sink<double>& Accrued() override { return _accrued; }

    // Binds to the world state singleton (a warning and nothing bound without one).
    void Init() override;
    void Init(Core::World::WorldState& world);
    // Run when the world hour changes: at the end of the frame, pays everything collected by then.
    void Accrue();
    // Pays the unpaid profit at once, whatever its size, without Accrued.
    void PayUnpaid();

    double TotalProfit() const { return _totalProfit; }
    // Ticket money paid into money since the scene started, for the run's summary.
    double TotalPaid() const { return _totalPaid; }

    void SetDeptPoints(GameWorld::Departure::DeptPoints* points) { _deptPoints = points; }
    GameWorld::Departure::DeptPoints* DeptPoints() const { return _deptPoints; }

    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

private:
    void OnSent(int passengers, double profit);
    void OnHourChanged(int hour);
    Engine::Routine PayAtEndOfFrame();
    void Pay(bool raise);

    GameWorld::Departure::DeptPoints* _deptPoints = nullptr;
    Engine::Event<double> _accrued;
    Core::World::WorldState* _world = nullptr;
    Core::World::WorldTime* _worldTime = nullptr;
    double _totalProfit = 0.0;
    double _totalPaid = 0.0;
    bool _payPending = false;
    Kelbo::Common::Currency::ICurrency<double>* _money = nullptr;
    std::vector<Engine::ScopedConnection<int, double>> _sent;
    Engine::ScopedConnection<int> _hourChanged;
    Engine::ScopedConnection<> _beforeSave;
};

}  // namespace Game::Acruals
