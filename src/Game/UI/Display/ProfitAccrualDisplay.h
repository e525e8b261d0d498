// The side pop-out that announces each payment of one hourly accrual: it slides in after a delay, stays 5 s and
// slides out.
#pragma once

#include <vector>

#include "Game/Acruals/ProfitAccrual.h"
#include "Kelbo/Localization/Localized/FormattedLocalizedTmp.h"
#include "Kelbo/UI/Movable/MovableSideUIAxisX.h"
#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"
#include "engine/Core/Routine.h"

namespace Game::UI::Display {

class ProfitAccrualDisplay : public Engine::Component {
public:
    static constexpr double ShownSeconds = 5.0;

    // Scene data. An accrual given while enabled is followed from then on.
    void SetProfitAccrual(Game::Acruals::ProfitAccrual* accrual);
    void SetMovableSide(Kelbo::UI::Movable::MovableSideUIAxisX* side) { _movableSide = side; }
    void SetRewardDisplay(Kelbo::Localization::Localized::FormattedLocalizedTmp* d) { _rewardDisplay = d; }
    void SetDelay(float delay) { _delay = delay; }
    bool HasProfitAccrual() const { return _profitAccrual.Get() != nullptr; }

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnAccrued(double amount);
    Engine::Routine Show();
    Engine::Routine Hide();

    Engine::Ref<Game::Acruals::ProfitAccrual> _profitAccrual;
    Engine::Ref<Kelbo::UI::Movable::MovableSideUIAxisX> _movableSide;
    Engine::Ref<Kelbo::Localization::Localized::FormattedLocalizedTmp> _rewardDisplay;
    float _delay = 0.0f;
    Engine::ScopedConnection<double> _accrued;
};

}  // namespace Game::UI::Display
