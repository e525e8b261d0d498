// Hourly payment pop-out.
#include "Game/UI/Display/ProfitAccrualDisplay.h"

#include "Kelbo/ScientificNotation/ScientificNotationExtension.h"

namespace Game::UI::Display {

void ProfitAccrualDisplay::SetProfitAccrual(Game::Acruals::ProfitAccrual* accrual) {
    _accrued.Reset();
    _profitAccrual = accrual;
    // The connection was just reset, so OnEnable connects to the new accrual at once; while
    // disabled this waits for the next enable.
    if (IsActiveAndEnabled()) OnEnable();
}

void ProfitAccrualDisplay::Start() {
    if (auto* side = _movableSide.Get()) side->SetActive(false);
}

void ProfitAccrualDisplay::OnEnable() {
    if (auto* accrual = _profitAccrual.Get(); accrual && !_accrued.Connected())
        _accrued = accrual->Accrued().Connect(this, &ProfitAccrualDisplay::OnAccrued);
}

void ProfitAccrualDisplay::OnDisable() {
    _accrued.Reset();
}

void ProfitAccrualDisplay::OnAccrued(double amount) {
    if (auto* reward = _rewardDisplay.Get())
        reward->SetValue(Kelbo::ScientificNotation::ScientificNotationExtension::ToScnString(amount, 0));
    // Each payment has its own cycle; one already running goes on.
    StartRoutine(Show());
}

Engine::Routine ProfitAccrualDisplay::Show() {
    co_await Engine::Seconds(_delay);
    // Hide is started from the side's callback, so the 5 s count from that call and not from the
    // payment. With a delay of 2 s, the slide-in begins 2 s after the payment.
    if (auto* side = _movableSide.Get()) side->Show([this] { StartRoutine(Hide()); });
}

Engine::Routine ProfitAccrualDisplay::Hide() {
    co_await Engine::Seconds(ShownSeconds);
    // The reference is read again after the wait, as the side may have gone meanwhile.
    if (auto* side = _movableSide.Get()) side->Hide(nullptr);
}

}  // namespace Game::UI::Display
