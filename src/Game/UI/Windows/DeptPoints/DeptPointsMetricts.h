// The departure points window's header: passengers and ticket profit per world hour of all points together.
#pragma once

#include "Game/Core/World/Departure/DeptPointStateCollection.h"
#include "Kelbo/Localization/Localized/Localized.h"
#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"

namespace Game::UI::Windows::DeptPoints {

class DeptPointsMetricts : public Engine::Component {
public:
    // Scene data. The flow display shows the passengers per hour.
    void SetFlowDisplay(Kelbo::Localization::Localized::Localized* d) { _flowDisplay = d; }
    void SetProfitDisplay(Kelbo::Localization::Localized::Localized* d) { _profitDisplay = d; }

    // The points must outlive the header.
    void Init(Game::Core::World::Departure::DeptPointStateCollection& deptPoints);

    void OnEnable() override;
    void OnDisable() override;

private:
    void Subscribe();
    void ShowFlow(double passengers);
    void ShowProfit(double profit);

    Engine::Ref<Kelbo::Localization::Localized::Localized> _flowDisplay;
    Engine::Ref<Kelbo::Localization::Localized::Localized> _profitDisplay;
    Game::Core::World::Departure::DeptPointStateCollection* _deptPoints = nullptr;
    Engine::ScopedConnection<double> _flowChanged;
    Engine::ScopedConnection<double> _profitChanged;
};

}  // namespace Game::UI::Windows::DeptPoints
