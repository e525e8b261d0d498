// Pays, every world hour, the hourly profit of the rooms that earn by period together with what the auto-collect
// managers empty from vending machines and rubbish bins. Nothing below 1 is paid, and nothing is carried over.
#pragma once

#include "Game/Acruals/ProfitAccrual.h"
#include "Kelbo/Initialization/IThreadInitiation.h"
#include "engine/Core/Event.h"

namespace Game::Core::World {
class WorldState;
class WorldTime;
class BusinessState;
}  // namespace Game::Core::World
namespace Kelbo::Common::Currency {
template <class T>
class ICurrency;
}

namespace Game::Acruals {

class IAutoCollector;

class SubsidyAccrual : public ProfitAccrual, public Kelbo::Initialization::IThreadInitiation {
public:
    static constexpr double MinimumPayment = 1.0;

    Engine::Sink<double>& Accrued() override { return _accrued; }

    // Binds to the world state singleton (a warning and nothing bound without one).
    void Init() override;
    void Init(Core::World::WorldState& world);
    // Run when the world hour changes. A step of the clock that passes several hours runs it for each, so no
    // hour goes unpaid even when its minute 0 is never stood on.
    void Accrue();

    // Scene data; either may be left out.
    void SetAutoCollectVendingMachines(IAutoCollector* collector) { _autoCollectVendingMachines = collector; }
    void SetAutoCollectRubbishBins(IAutoCollector* collector) { _autoCollectRubbishBins = collector; }

    void OnDestroy() override;

private:
    void OnHourChanged(int hour);

    IAutoCollector* _autoCollectVendingMachines = nullptr;
    IAutoCollector* _autoCollectRubbishBins = nullptr;
    Engine::Event<double> _accrued;
    Core::World::WorldTime* _worldTime = nullptr;
    Kelbo::Common::Currency::ICurrency<double>* _money = nullptr;
    Core::World::BusinessState* _businessState = nullptr;
    Engine::ScopedConnection<int> _hourChanged;
};

}  // namespace Game::Acruals
